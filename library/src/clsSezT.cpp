/*
 * Supplies the T section's dimensions to the shared domain and shear code: Base is the flange
 * width, BaseInf the web width, SpessoreT the flange thickness and Altezza the total height. The
 * compressed face, chosen by direction and moment sign, decides where the sweep measures the
 * centroid from. Shear in the main plane uses only the web.
 */
#include "kalvora10/clsSezT.hpp"

#include "kalvora10/aritmetica.hpp"

namespace kalvora10 {

void clsSezT::CalcolaNMDominioSezT(const std::string& Direz, bool& Procedi, std::string& msg)
{
    CalcolaDominio(Direz, Procedi, msg);
}

double clsSezT::bX(TipoBordo Bordo, double X) const noexcept
{
    return LarghezzaT(Bordo, X, Base(), BaseInf(), SpessoreT(), Altezza());
}

GeometriaDominio clsSezT::geometriaDominio(bool direzioneY, bool momentoPositivo) const
{
    GeometriaDominio g;
    g.sezioneT = true;
    g.Bf = Base();
    g.bw = BaseInf();
    g.t = SpessoreT();
    g.Ht = Altezza();
    g.H = direzioneY ? Altezza() : Base();
    if (direzioneY)
        g.bordo = momentoPositivo ? TipoBordo::Superiore : TipoBordo::Inferiore;
    else
        g.bordo = momentoPositivo ? TipoBordo::Sinistro : TipoBordo::Destro;

    // Centroid of the gross section measured from the compressed face.
    const double B = g.Bf, b = g.bw, t = g.t, Ht = g.Ht;
    // Example with Base 600, SpessoreT 100, Altezza 500 and BaseInf 200: Af is 60000 and Aw is
    // 80000. With the top compressed, yG = (80000·300 + 60000·50)/140000 ≈ 192.9; with the bottom
    // compressed it is ≈ 307.1. The lateral faces give Base/2 = 300, since the T is symmetric
    // sideways.
    const double Af = B * t;
    const double Aw = (Ht - t) * b;
    double gf = 0, gw = 0;
    switch (g.bordo) {
    case TipoBordo::Superiore:
        gf = t / 2;
        gw = (Ht - t) / 2 + t;
        break;
    case TipoBordo::Inferiore:
        gf = Ht - t / 2;
        gw = (Ht - t) / 2;
        break;
    default:
        gf = B / 2;
        gw = B / 2;
        break;
    }
    g.yG = aritmetica::Dividi(Aw * gw + Af * gf, Aw + Af);
    return g;
}

GeometriaTaglio clsSezT::geometriaTaglio(bool pianoPrincipale) const
{
    GeometriaTaglio g;
    if (pianoPrincipale) {
        g.bw_cls = BaseInf();
        g.d_cls = H_Utile();
        g.d_rsd = H_Utile();
        g.bw_rcd = BaseInf();
        g.d_rcd = H_Utile();
    } else {
        g.bw_cls = SpessoreT();
        g.d_cls = Base() - Copriferro_Inf();
        g.d_rsd = Base() - Copriferro_Inf();
        g.bw_rcd = Altezza();
        g.d_rcd = BaseInf() - Copriferro_Inf();
    }
    // The concrete area here is the web width times the full height, not the gross T area that
    // areaLorda returns.
    g.Ac_rcd = BaseInf() * Altezza();
    return g;
}

double clsSezT::areaLorda() const { return (Altezza() - SpessoreT()) * BaseInf() + SpessoreT() * Base(); }

double clsSezT::larghezzaRegole() const { return BaseInf(); }

double clsSezT::lunghezzaFila(PosizioneFerri PosFer) const
{
    if (PosFer == PosizioneFerri::As_inf)
        return BaseInf();
    if (PosFer == PosizioneFerri::As_sup)
        return Base();
    return Altezza();
}

double clsSezT::larghezzaFessure() const { return BaseInf(); }

} // namespace kalvora10
