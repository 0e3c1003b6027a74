/*
 * Supplies the rectangular section's dimensions to the shared domain and shear code: for direction
 * Y the depth is Altezza and the width is Base, and for Z the two swap.
 */
#include "kalvora10/clsSezRett.hpp"

namespace kalvora10 {

void clsSezRett::CalcolaNMDominioSezRett(const std::string& Direz, bool& Procedi, std::string& msg)
{
    CalcolaDominio(Direz, Procedi, msg);
}

GeometriaDominio clsSezRett::geometriaDominio(bool direzioneY, bool /*momentoPositivo*/) const
{
    GeometriaDominio g;
    g.H = direzioneY ? Altezza() : Base();
    g.B = direzioneY ? Base() : Altezza();
    // The centroid sits at mid-depth whichever face is compressed, which is why the moment sign is
    // ignored.
    g.yG = g.H / 2;
    return g;
}

GeometriaTaglio clsSezRett::geometriaTaglio(bool pianoPrincipale) const
{
    GeometriaTaglio g;
    if (pianoPrincipale) {
        g.bw_cls = Base();
        g.d_cls = H_Utile();
        g.bw_rcd = Base();
        g.d_rcd = H_Utile();
    } else {
        // Across the weak plane the width is Altezza and the effective depth is Base minus the
        // bottom cover, e.g. Base 300 and cover 40 give 260.
        g.bw_cls = Altezza();
        g.d_cls = Base() - Copriferro_Inf();
        g.bw_rcd = Altezza();
        g.d_rcd = Base() - Copriferro_Inf();
    }
    g.d_rsd = g.d_cls;
    g.Ac_rcd = Base() * Altezza();
    return g;
}

double clsSezRett::areaLorda() const { return Base() * Altezza(); }

double clsSezRett::larghezzaRegole() const { return Base(); }

double clsSezRett::lunghezzaFila(PosizioneFerri PosFer) const
{
    return (PosFer == PosizioneFerri::As_inf || PosFer == PosizioneFerri::As_sup) ? Base() : Altezza();
}

double clsSezRett::larghezzaFessure() const { return Base(); }

} // namespace kalvora10
