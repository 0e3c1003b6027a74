#pragma once
// The text renderer of the plots: a bag of text attributes (face, cell height, angle, weight and
// style, background box, position, string) and one drawing operation, `dis_testo`, that draws the
// string once on a QPainter. Rotated captions (the vertical tick values of the domain plot) are
// why it exists: the surfaces' own text measuring knows nothing of angles.
//
// The drawing target `DC` is a QPainter* already active on the surface (SuperficieDominio::DC()).
// The object owns neither the painter nor the surface; it keeps its attributes between calls, so a
// caller sets the font once and then changes only the string and the position of each label.
//
// Colours are 32-bit values laid out 0x00BBGGRR (see RGB()).

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>

class QPainter;

namespace sondrel
{

// A colour as 0x00BBGGRR from its red, green and blue parts (0 … 255).
constexpr std::uint32_t RGB(int r, int g, int b) noexcept
{
    return static_cast<std::uint32_t>(r & 0xFF) | (static_cast<std::uint32_t>(g & 0xFF) << 8) |
           (static_cast<std::uint32_t>(b & 0xFF) << 16);
}

// The QColor of a 0x00BBGGRR value.
QColor ColoreQt(std::uint32_t colore);

class testo
{
public:
    // Length of the face-name field, terminator included.
    static constexpr int kLunghezzaCarattere = 32;

    testo() = default;

    QString Layer() const { return m_Layer; } // drawing layer (stored only)
    void Layer(const QString& valore) { m_Layer = valore; }
    bool Modificato() const noexcept { return m_Modificato; } // modified flag (stored only)
    void Modificato(bool valore) noexcept { m_Modificato = valore; }
    std::int32_t Codice_Disegno() const noexcept { return m_Codice_Disegno; } // drawing code (stored only)
    void Codice_Disegno(std::int32_t valore) noexcept { m_Codice_Disegno = valore; }
    float dimens_testo() const noexcept { return m_dimens_testo; } // character-cell height, device pixels
    void dimens_testo(float valore) noexcept { m_dimens_testo = valore; }
    // Face name field: the name written, one NUL, blanks up to 32 characters, cut at 32. Reading
    // returns the whole field; a name of 32 characters or more reads back as its first 32.
    QString carattere_testo() const { return m_carattere_testo; }
    void carattere_testo(const QString& valore);
    bool barrato_testo() const noexcept { return m_barrato_testo; } // strike-out
    void barrato_testo(bool valore) noexcept { m_barrato_testo = valore; }
    bool opaco_testo() const noexcept { return m_opaco_testo; } // opaque background box
    void opaco_testo(bool valore) noexcept { m_opaco_testo = valore; }
    bool sottolineato_testo() const noexcept { return m_sottolineato_testo; } // underline
    void sottolineato_testo(bool valore) noexcept { m_sottolineato_testo = valore; }
    bool corsivo_testo() const noexcept { return m_corsivo_testo; } // italic
    void corsivo_testo(bool valore) noexcept { m_corsivo_testo = valore; }
    bool bold_testo() const noexcept { return m_bold_testo; } // bold
    void bold_testo(bool valore) noexcept { m_bold_testo = valore; }
    // Angle of the text line, whole degrees counter-clockwise from the horizontal (90: upward).
    std::int32_t ang_testo() const;
    void ang_testo(std::int32_t valore) noexcept { m_ang_testo = valore; }
    std::int32_t nCartesto() const noexcept { return m_nCartesto; } // most characters drawn; ≤ 0: all
    void nCartesto(std::int32_t valore) noexcept { m_nCartesto = valore; }
    // Text colour, 0x00BBGGRR; stored only: the text takes the painter's current pen colour.
    std::uint32_t colore_testo() const noexcept { return m_colore_testo; }
    void colore_testo(std::uint32_t valore) noexcept { m_colore_testo = valore; }
    // Colour of the opaque background box, 0x00BBGGRR.
    std::uint32_t colore_opaco_testo() const noexcept { return m_colore_opaco_testo; }
    void colore_opaco_testo(std::uint32_t valore) noexcept { m_colore_opaco_testo = valore; }
    QString stringa_testo() const { return m_stringa_testo; } // the text
    void stringa_testo(const QString& valore) { m_stringa_testo = valore; }
    double pos_testox() const noexcept { return m_pos_testox; } // x of the reference point, device pixels
    QPainter* DC() const noexcept { return m_DC; }              // painter active on the surface
    void DC(QPainter* valore) noexcept { m_DC = valore; }
    void pos_testox(double valore) noexcept { m_pos_testox = valore; }
    double pos_testoy() const noexcept
    {
        return m_pos_testoy;
    } // y of the reference point, device pixels (down)
    void pos_testoy(double valore) noexcept { m_pos_testoy = valore; }
    std::int16_t stato() const noexcept { return m_stato; } // state code (stored only)
    void stato(std::int16_t valore) noexcept { m_stato = valore; }
    std::int16_t stampare() const noexcept { return m_stampare; } // print flag (stored only)
    void stampare(std::int16_t valore) noexcept { m_stampare = valore; }

    // Draws the text once on DC: reference point (pos_testox, pos_testoy) rounded half to even is
    // the top-left corner of the unrotated cell; the line runs from there at ang_testo. Trailing
    // blanks are dropped, then the first nCartesto characters kept (when nCartesto > 0). With
    // opaco_testo the cell is first filled with colore_opaco_testo. The painter gets back its font
    // and is left with a transparent background mode in every case. A null or inactive painter
    // draws nothing. A position, height or angle outside the 32-bit range raises
    // kalvora10::Errore("Overflow") before anything changes on the painter.
    void dis_testo();

    // --- The pieces of dis_testo, readable on their own ---------------------------------------
    // Cell height in pixels: dimens_testo rounded half to even, 0 becoming 1.
    std::int32_t AltezzaCella() const;
    // Face name actually asked for: the field up to its terminator, at most 31 characters.
    QString NomeCarattere() const;
    // The string as drawn: trailing blanks cut, then at most nCartesto characters.
    QString TestoDaDisegnare() const;
    // The font built from the attributes (pixel size chosen so that the face's line height,
    // ascent + descent, equals the cell height).
    QFont Carattere() const;

private:
    QString m_Layer;
    bool m_Modificato = false;
    std::int32_t m_Codice_Disegno = 0;
    float m_dimens_testo = 0;
    QString m_carattere_testo;
    bool m_barrato_testo = false;
    bool m_opaco_testo = false;
    bool m_sottolineato_testo = false;
    bool m_corsivo_testo = false;
    bool m_bold_testo = false;
    double m_ang_testo = 0;
    std::int32_t m_nCartesto = 0;
    std::uint32_t m_colore_testo = 0;
    std::uint32_t m_colore_opaco_testo = 0;
    QString m_stringa_testo;
    double m_pos_testox = 0;
    double m_pos_testoy = 0;
    QPainter* m_DC = nullptr;
    std::int16_t m_stato = 0;
    std::int16_t m_stampare = 0;
};

} // namespace sondrel
