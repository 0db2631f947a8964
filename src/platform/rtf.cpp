#include "platform/rtf.h"

#include "platform/cp1252.h"
#include "platform/farben.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QHash>
#include <QList>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>
#include <optional>
#include <vector>

namespace rtf {

bool istSymbolschrift(const QString& name)
{
    return name.compare(QLatin1String("Florasym"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

namespace {

// Limits that keep hostile or broken data from costing more than its size.
constexpr int kMaxTiefe = 1000;       // deeper groups share their parent's state
constexpr int kMaxTabs = 32;          // tab stops per paragraph, as the rich-edit control keeps
constexpr int kMaxTwips = 100000;     // indents and tab stops (about 70 inches)
constexpr int kMaxHalbpunkte = 3276;  // \fs: 1638 points, the rich-edit maximum
constexpr int kMaxWortlaenge = 32;    // letters of a control word that count

// The wordings of this file and their English form in lumora_en.ts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(rtf)
};

// ---------------------------------------------------------------- reading

struct Zeichen
{
    int font = -1;   // -1: the default font (\deff)
    int fs = -1;     // half points; -1: not given
    int cf = 0;
    bool b = false;
    bool i = false;
    bool s = false;
    bool ul = false;
    bool operator==(const Zeichen&) const = default;
};

size_t qHash(const Zeichen& z, size_t seed = 0)
{
    return qHashMulti(seed, z.font, z.fs, z.cf, z.b, z.i, z.s, z.ul);
}

struct Absatz
{
    int li = 0;   // twips
    int ri = 0;
    int fi = 0;
    QList<int> tabs;
    bool operator==(const Absatz&) const = default;
};

enum class Art { Text, Schriften, Farben, Weg };

struct Gruppe
{
    Art art = Art::Text;
    Zeichen z;
    Absatz a;
    int uc = 1;
};

struct Schrift
{
    QString name;
    int zeichensatz = 0;
};

// Destinations whose content is not text of the document.
const QSet<QByteArray>& wegzielen()
{
    static const QSet<QByteArray> ziele = {
        "info", "stylesheet", "pict", "header", "headerl", "headerr", "headerf", "footer",
        "footerl", "footerr", "footerf", "footnote", "annotation", "atnid", "atnauthor",
        "fldinst", "object", "objdata", "objclass", "objname", "nonshppict", "shp", "shpinst",
        "shpgrp", "do", "themedata", "colorschememapping", "latentstyles", "datastore",
        "listtable", "listoverridetable", "rsidtbl", "filetbl", "revtbl", "pgdsctbl",
        "xmlnstbl", "mmathPr", "generator", "bkmkstart", "bkmkend", "txe", "xe", "tc",
        "template", "title", "author", "operator", "company", "subject", "keywords", "comment",
        "doccomm", "buptim", "creatim", "printim", "revtim", "userprops", "docvar", "private",
        "fchars", "lchars", "pn", "pntxta", "pntxtb", "ftnsep", "ftnsepc", "ftncn", "aftnsep",
        "aftnsepc", "aftncn", "field_inst"};
    return ziele;
}

// Control words that stand for one character.
const QHash<QByteArray, char16_t>& zeichenwoerter()
{
    static const QHash<QByteArray, char16_t> woerter = {
        {"emdash", 0x2014}, {"endash", 0x2013}, {"lquote", 0x2018}, {"rquote", 0x2019},
        {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"bullet", 0x2022},
        {"emspace", u' '}, {"enspace", u' '}, {"qmspace", u' '}};
    return woerter;
}

int begrenzt(qint64 wert, int min, int max)
{
    return int(std::clamp<qint64>(wert, min, max));
}

class Leser
{
public:
    Leser(const QByteArray& daten, QTextCursor& cursor, Ziel ziel, const Lesefortschritt& weiter = {})
        : m_d(daten), m_c(cursor), m_ziel(ziel), m_weiter(weiter)
    {
    }

    Ergebnis lesen();

    // Reading without the RTF text: what the writer writes is handed over as
    // the state its control words would set and as the text of its runs, so
    // the document receives what reading the written text would give it.
    void direktAnfangen(const Angleichung* angleichung);
    void schriftEintragen(int nr, const QString& name, int zeichensatz);
    void farbeEintragen(QRgb rgb);
    void absatzSetzen(const Absatz& a) { oben().a = a; }
    void zeichenSetzen(const Zeichen& z) { oben().z = z; }
    // A run of the writer: its characters as they come back from the RTF text.
    void lauf(QStringView text, int zeilenende);
    void absatzEnde() { absatz(); }
    void direktBeenden() { abschliessen(); }

private:
    void anfangen();
    void abschliessen();
    void ausgebenLauf(QStringView text);
    qsizetype steuerung(qsizetype i);
    void steuerwort(const QByteArray& wort, bool hatWert, int wert);
    void zeichen(QChar ch, bool maskiert = false);
    void ausgeben(QChar ch);
    void zeilenende(char art);
    void absatz();
    void laufAusgeben();
    void absaetzeAusgeben(qsizetype anzahl);
    void gruppeAuf();
    bool gruppeZu();
    void schriftFertig();
    void farbeFertig();
    const QTextCharFormat& format(const Zeichen& z) const;
    QTextCharFormat formatBilden(const Zeichen& z) const;
    const QTextBlockFormat& absatzformat(const Absatz& a) const;   // with m_angleichung
    QTextBlockFormat absatzformatBilden(const Absatz& a) const;
    void tabellenGeaendert() { m_formate.clear(); }
    int zeichensatz(const Zeichen& z) const;
    Gruppe& oben() { return m_stapel.back(); }

    const QByteArray& m_d;
    QTextCursor& m_c;
    const Ziel m_ziel;
    const Lesefortschritt m_weiter;

    std::vector<Gruppe> m_stapel;
    int m_ueberlauf = 0;      // groups beyond kMaxTiefe
    int m_ueberspringen = 0;  // fallback characters after \u still to skip

    QHash<int, Schrift> m_schriften;
    int m_deff = 0;
    int m_schriftNr = -1;
    int m_schriftZs = 0;
    QString m_schriftname;

    QList<QColor> m_farben;   // invalid colour: the automatic colour
    int m_rot = 0, m_gruen = 0, m_blau = 0;
    bool m_farbeGesetzt = false;

    QString m_puffer;          // text of the current run, not yet inserted
    Zeichen m_pufferZ;
    struct OffenerAbsatz { Absatz a; Zeichen z; };
    QList<OffenerAbsatz> m_offen;   // \par read, not yet inserted (the last may be the final mark)
    Absatz m_letztesAbsatz;
    bool m_textGelesen = false;
    QTextBlockFormat m_zielFormat;

    // Each format made once for all the runs and paragraphs that share it:
    // one object each, so the document hashes it once and finds it again by
    // its identity. Emptied when a table changes.
    mutable QHash<Zeichen, QTextCharFormat> m_formate;
    mutable std::optional<Absatz> m_absatzA;
    mutable QTextBlockFormat m_absatzF;
    const Angleichung* m_angleichung = nullptr;
    std::optional<Absatz> m_eingefuegtMit;   // the format the last paragraph inserted started in
};

Ergebnis Leser::lesen()
{
    Ergebnis ergebnis;
    if (!istRtf(m_d)) {
        ergebnis.ok = false;
        ergebnis.fehler = Text::tr("Die Daten sind kein RTF-Text.");
        return ergebnis;
    }

    anfangen();
    const char* p = m_d.constData();
    const qsizetype n = m_d.size();
    qsizetype i = 0;
    bool wurzelZu = false;
    // Asked every so many bytes rather than at each paragraph: a key's
    // paragraphs are short, and one byte count is cheaper than a clock.
    constexpr qsizetype kSchritt = 64 * 1024;
    qsizetype naechsteFrage = m_weiter ? kSchritt : n;
    while (i < n) {
        if (i >= naechsteFrage) {
            naechsteFrage = i + kSchritt;
            if (!m_weiter(i, n)) {
                ergebnis.abgebrochen = true;
                break;
            }
        }
        const char ch = p[i];
        if (ch == '{') {
            ++i;
            gruppeAuf();
        } else if (ch == '}') {
            ++i;
            if (gruppeZu()) {
                wurzelZu = true;
                break;
            }
        } else if (ch == '\\') {
            i = steuerung(i);
        } else {
            ++i;
            if (m_stapel.empty() || ch == '\r' || ch == '\n' || ch == 0)
                continue;
            zeichen(cp1252::zeichen(static_cast<unsigned char>(ch)));
        }
    }

    abschliessen();

    if (!wurzelZu && !ergebnis.abgebrochen) {
        ergebnis.vollstaendig = false;
        ergebnis.fehler = Text::tr("Der RTF-Text ist unvollständig.");
    }
    return ergebnis;
}

void Leser::anfangen()
{
    m_c.beginEditBlock();
    if (m_ziel == Ziel::Dokument) {
        m_c.select(QTextCursor::Document);
        m_c.removeSelectedText();
        m_c.setBlockFormat(QTextBlockFormat());
        m_c.setBlockCharFormat(QTextCharFormat());
    } else {
        m_c.removeSelectedText();
        m_zielFormat = m_c.blockFormat();
    }
}

void Leser::abschliessen()
{
    laufAusgeben();
    if (!m_offen.isEmpty()) {
        // The last \par is the mark of the last paragraph, not a line end.
        const Absatz letzter = m_offen.last().a;
        absaetzeAusgeben(m_offen.size() - 1);
        m_offen.clear();
        if (m_ziel == Ziel::Dokument) {
            // A change of the whole text leaves out a last paragraph that is
            // empty, as a selection that ends at its start does not reach it.
            const bool leerAmEnde = m_c.block().length() <= 1 && m_c.block().previous().isValid();
            m_c.mergeBlockFormat(m_angleichung && leerAmEnde ? absatzformatBilden(letzter) : absatzformat(letzter));
        }
    } else if (m_ziel == Ziel::Dokument && m_textGelesen) {
        m_c.mergeBlockFormat(absatzformat(m_letztesAbsatz));
    }
    m_c.endEditBlock();
}

void Leser::direktAnfangen(const Angleichung* angleichung)
{
    m_angleichung = angleichung;
    m_stapel.emplace_back();   // the text of the root group, \uc1
    m_farben.append(QColor());   // entry 0 of the colour table: automatic
    tabellenGeaendert();
    anfangen();
}

void Leser::schriftEintragen(int nr, const QString& name, int zeichensatz)
{
    // As the table's text reads back: the writer escapes a ";" and a Tab of
    // the name, so both stay; a NUL byte is dropped and the name is trimmed.
    QString gelesen;
    for (QChar c : name) {
        if (c.unicode() != 0)
            gelesen += c;
    }
    gelesen = gelesen.trimmed();
    if (!gelesen.isEmpty())
        m_schriften.insert(nr, Schrift{gelesen, zeichensatz});
    tabellenGeaendert();
}

void Leser::farbeEintragen(QRgb rgb)
{
    m_farben.append(QColor(qRed(rgb), qGreen(rgb), qBlue(rgb)));
    tabellenGeaendert();
}

void Leser::lauf(QStringView text, int zeilenende)
{
    const bool symbol = zeichensatz(oben().z) == 2;
    const auto besonders = [&](char16_t u) {
        return (u < 0x20 && u != u'\t') || (u == 0x2028 && zeilenende != 0) || u == 0x2029
            || u == 0xFDD0 || u == 0xFDD1 || (symbol && u >= 0xF020 && u <= 0xF0FF);
    };
    qsizetype stueck = 0;   // start of the characters that come back as they are
    for (qsizetype k = 0; k < text.size(); ++k) {
        const char16_t u = text[k].unicode();
        if (!besonders(u))
            continue;
        ausgebenLauf(text.mid(stueck, k - stueck));
        stueck = k + 1;
        if (u == 0x2028)
            this->zeilenende(zeilenende == '\r' ? '\r' : '\n');   // written \'0d or \'0a
        else if (u == '\r' || u == '\n')
            this->zeilenende(char(u));   // written \'0d, \'0a
        else if (u >= 0xF020 && u <= 0xF0FF)
            ausgeben(cp1252::zeichen(u - 0xF000));   // \uN in a symbol font
        else if (u != 0)
            ausgeben(QChar(u));   // a NUL is written \'00 and dropped
    }
    ausgebenLauf(text.mid(stueck));
}

void Leser::ausgebenLauf(QStringView text)
{
    // ausgeben() for each character, none of them a line or paragraph end.
    if (text.isEmpty())
        return;
    ausgeben(text.front());
    m_puffer.append(text.mid(1));
}

qsizetype Leser::steuerung(qsizetype i)
{
    const char* p = m_d.constData();
    const qsizetype n = m_d.size();
    ++i;   // the backslash
    if (i >= n)
        return i;
    const char ch = p[i];
    const auto istBuchstabe = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto istZiffer = [](char c) { return c >= '0' && c <= '9'; };

    if (istBuchstabe(ch)) {
        const qsizetype anfang = i;
        while (i < n && istBuchstabe(p[i]))
            ++i;
        const QByteArray wort(p + anfang, int(std::min<qsizetype>(i - anfang, kMaxWortlaenge)));
        bool negativ = false;
        if (i + 1 < n && p[i] == '-' && istZiffer(p[i + 1])) {
            negativ = true;
            ++i;
        }
        bool hatWert = false;
        qint64 wert = 0;
        while (i < n && istZiffer(p[i])) {
            hatWert = true;
            if (wert < 100000000000LL)   // more digits only keep it huge
                wert = wert * 10 + (p[i] - '0');
            ++i;
        }
        if (i < n && p[i] == ' ')
            ++i;
        if (negativ)
            wert = -wert;
        const int zahl = begrenzt(wert, -2147483647, 2147483647);
        if (wort == "bin") {
            // Raw bytes follow; they are skipped, never read as text.
            return i + std::min<qsizetype>(std::max(zahl, 0), n - i);
        }
        steuerwort(wort, hatWert, zahl);
        return i;
    }

    ++i;
    switch (ch) {
    case '\'': {
        const auto hex = [](char c) {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        const int hoch = i < n ? hex(p[i]) : -1;
        const int tief = i + 1 < n ? hex(p[i + 1]) : -1;
        if (hoch < 0 || tief < 0)
            return hoch < 0 ? i : i + 1;   // a broken escape is dropped with its digit
        i += 2;
        if (m_stapel.empty())
            return i;
        const int code = hoch * 16 + tief;
        if (m_ueberspringen > 0) {
            --m_ueberspringen;
        } else if (oben().art == Art::Text && (code == 0x0D || code == 0x0A)) {
            zeilenende(code == 0x0D ? '\r' : '\n');
        } else if (code != 0) {
            zeichen(cp1252::zeichen(code), true);
        }
        return i;
    }
    case '\\':
    case '{':
    case '}':
        if (!m_stapel.empty())
            zeichen(QLatin1Char(ch));
        return i;
    case '~':
        if (!m_stapel.empty())
            zeichen(QChar(0x00A0));
        return i;
    case '_':
        if (!m_stapel.empty())
            zeichen(QLatin1Char('-'));
        return i;
    case '*':
        if (!m_stapel.empty())
            oben().art = Art::Weg;
        return i;
    case '\r':
    case '\n':
        steuerwort("par", false, 0);
        return i;
    default:
        // \- (optional hyphen), \: \| and unknown symbols: nothing to show,
        // but they count as the fallback of a \u.
        if (m_ueberspringen > 0)
            --m_ueberspringen;
        return i;
    }
}

void Leser::steuerwort(const QByteArray& w, bool hatWert, int wert)
{
    if (m_stapel.empty())
        return;
    if (m_ueberspringen > 0) {
        --m_ueberspringen;
        return;
    }
    Gruppe& g = oben();
    if (w == "fonttbl" || w == "deff") {
        // Text read so far took its charset from the fonts known then: it
        // keeps the format of that moment, not that of a later font table.
        laufAusgeben();
    }
    if (w == "fonttbl") {
        g.art = Art::Schriften;
        return;
    }
    if (w == "colortbl") {
        g.art = Art::Farben;
        return;
    }
    if (wegzielen().contains(w)) {
        g.art = Art::Weg;
        return;
    }
    if (g.art == Art::Weg)
        return;
    if (w == "uc") {
        g.uc = begrenzt(wert, 0, 10);
        return;
    }
    if (w == "u") {
        int code = wert < 0 ? wert + 65536 : wert;
        code = std::clamp(code, 0, 0xFFFF);
        if (g.art == Art::Text && zeichensatz(g.z) == 2 && code >= 0xF020 && code <= 0xF0FF)
            zeichen(cp1252::zeichen(code - 0xF000));
        else if (g.art == Art::Text && (code == 0x0D || code == 0x0A))
            zeilenende(code == 0x0D ? '\r' : '\n');
        else if (code != 0)
            zeichen(QChar(char16_t(code)), true);
        m_ueberspringen = g.uc;
        return;
    }
    if (g.art == Art::Schriften) {
        if (w == "f") {
            schriftFertig();
            m_schriftNr = std::max(wert, 0);
            m_schriftZs = 0;
        } else if (w == "fcharset") {
            m_schriftZs = wert;
        } else if (w == "tab") {
            zeichen(QLatin1Char('\t'), true);
        }
        return;
    }
    if (g.art == Art::Farben) {
        if (w == "red")
            m_rot = begrenzt(wert, 0, 255);
        else if (w == "green")
            m_gruen = begrenzt(wert, 0, 255);
        else if (w == "blue")
            m_blau = begrenzt(wert, 0, 255);
        else
            return;
        m_farbeGesetzt = true;
        return;
    }

    const bool an = !hatWert || wert != 0;
    const Absatz vorher = g.a;
    if (w == "par" || w == "line" || w == "page" || w == "sect" || w == "row")
        absatz();
    else if (w == "tab" || w == "cell")
        ausgeben(QLatin1Char('\t'));
    else if (w == "plain")
        g.z = Zeichen();
    else if (w == "b")
        g.z.b = an;
    else if (w == "i")
        g.z.i = an;
    else if (w == "strike" || w == "striked")
        g.z.s = an;
    else if (w == "ul")
        g.z.ul = an;
    else if (w == "ulnone")
        g.z.ul = false;
    else if (w.startsWith("ul") && w != "ulc")   // \uld, \uldb, \ulw, ...: some underline
        g.z.ul = an;
    else if (w == "cf")
        g.z.cf = std::max(wert, 0);
    else if (w == "fs")
        g.z.fs = hatWert ? begrenzt(wert, 1, kMaxHalbpunkte) : 24;
    else if (w == "f")
        g.z.font = std::max(wert, 0);
    else if (w == "deff") {
        m_deff = std::max(wert, 0);
        tabellenGeaendert();
    }
    else if (w == "pard")
        g.a = Absatz();
    else if (w == "li")
        g.a.li = begrenzt(wert, -kMaxTwips, kMaxTwips);
    else if (w == "ri")
        g.a.ri = begrenzt(wert, -kMaxTwips, kMaxTwips);
    else if (w == "fi")
        g.a.fi = begrenzt(wert, -kMaxTwips, kMaxTwips);
    else if (w == "tx") {
        if (g.a.tabs.size() < kMaxTabs)
            g.a.tabs.append(begrenzt(wert, 0, kMaxTwips));
    } else if (const auto zeichen = zeichenwoerter().constFind(w); zeichen != zeichenwoerter().constEnd())
        ausgeben(QChar(*zeichen));
    // Every other control word is read past.

    // Paragraph properties given after the last text still belong to its paragraph.
    if (!(g.a == vorher))
        m_letztesAbsatz = g.a;
}

// An escaped character (\'hh, \uN, \tab) is always text: in a font table
// only a plain ';' ends the name.
void Leser::zeichen(QChar ch, bool maskiert)
{
    if (m_ueberspringen > 0) {
        --m_ueberspringen;
        return;
    }
    switch (oben().art) {
    case Art::Text:
        ausgeben(ch);
        break;
    case Art::Schriften:
        if (ch == QLatin1Char(';') && !maskiert)
            schriftFertig();
        else
            m_schriftname.append(ch);
        break;
    case Art::Farben:
        if (ch == QLatin1Char(';'))
            farbeFertig();
        break;
    case Art::Weg:
        break;
    }
}

void Leser::ausgeben(QChar ch)
{
    if (ch == QChar::ParagraphSeparator) {
        absatz();
        return;
    }
    if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
        zeilenende(ch.toLatin1());
        return;
    }
    if (ch.unicode() == 0xFDD0 || ch.unicode() == 0xFDD1)   // frame marks of QTextDocument
        ch = QChar::ReplacementCharacter;
    absaetzeAusgeben(m_offen.size());
    const Zeichen& z = oben().z;
    // Runs the change on the way makes alike go in as one: after a plain
    // format over a coloured text, a paragraph is mostly one run.
    if (!m_puffer.isEmpty() && !(z == m_pufferZ) && !(m_angleichung && format(z) == format(m_pufferZ)))
        laufAusgeben();
    if (m_puffer.isEmpty())
        m_pufferZ = z;
    m_puffer.append(ch);
    m_letztesAbsatz = oben().a;
    m_textGelesen = true;
}

void Leser::zeilenende(char art)
{
    absaetzeAusgeben(m_offen.size());
    laufAusgeben();
    QTextCharFormat f = format(oben().z);
    f.setProperty(kZeilenende, int(art));
    m_c.insertText(QString(QChar::LineSeparator), f);
    m_letztesAbsatz = oben().a;
    m_textGelesen = true;
}

void Leser::absatz()
{
    if (oben().art != Art::Text)
        return;
    laufAusgeben();
    m_offen.append({oben().a, oben().z});
}

void Leser::laufAusgeben()
{
    if (m_puffer.isEmpty())
        return;
    // A surrogate without its partner cannot be shown.
    for (qsizetype k = 0; k < m_puffer.size(); ++k) {
        const QChar c = m_puffer.at(k);
        if (c.isHighSurrogate() && k + 1 < m_puffer.size() && m_puffer.at(k + 1).isLowSurrogate())
            ++k;
        else if (c.isSurrogate())
            m_puffer[k] = QChar::ReplacementCharacter;
    }
    m_c.insertText(m_puffer, format(m_pufferZ));
    m_puffer.clear();
}

void Leser::absaetzeAusgeben(qsizetype anzahl)
{
    if (anzahl <= 0)
        return;
    for (qsizetype k = 0; k < anzahl; ++k) {
        const QTextBlockFormat& f = absatzformat(m_offen.at(k).a);
        if (m_ziel == Ziel::Einfuegen) {
            m_c.mergeBlockFormat(f);
            m_c.insertBlock(m_zielFormat, format(m_offen.at(k).z));
            continue;
        }
        // Every paragraph format read sets the same properties: the next
        // paragraph starts in this one's, and one that keeps it needs no
        // change of its own.
        if (m_eingefuegtMit != m_offen.at(k).a)
            m_c.mergeBlockFormat(f);
        m_eingefuegtMit = m_offen.at(k).a;
        m_c.insertBlock(f, format(m_offen.at(k).z));
    }
    m_offen.remove(0, anzahl);
}

void Leser::gruppeAuf()
{
    m_ueberspringen = 0;
    if (m_stapel.size() >= size_t(kMaxTiefe)) {
        ++m_ueberlauf;
        return;
    }
    if (m_stapel.empty())
        m_stapel.emplace_back();
    else
        m_stapel.push_back(m_stapel.back());
}

bool Leser::gruppeZu()
{
    m_ueberspringen = 0;
    if (m_ueberlauf > 0) {
        --m_ueberlauf;
        return false;
    }
    if (m_stapel.empty())
        return false;
    if (m_stapel.back().art == Art::Schriften)
        schriftFertig();
    m_stapel.pop_back();
    return m_stapel.empty();
}

void Leser::schriftFertig()
{
    const QString name = m_schriftname.trimmed();
    if (m_schriftNr >= 0 && !name.isEmpty())
        m_schriften.insert(m_schriftNr, Schrift{name, m_schriftZs});
    tabellenGeaendert();
    m_schriftname.clear();
    m_schriftNr = -1;
}

void Leser::farbeFertig()
{
    m_farben.append(m_farbeGesetzt ? QColor(m_rot, m_gruen, m_blau) : QColor());
    tabellenGeaendert();
    m_rot = m_gruen = m_blau = 0;
    m_farbeGesetzt = false;
}

int Leser::zeichensatz(const Zeichen& z) const
{
    const auto it = m_schriften.constFind(z.font >= 0 ? z.font : m_deff);
    return it == m_schriften.constEnd() ? 0 : it->zeichensatz;
}

const QTextCharFormat& Leser::format(const Zeichen& z) const
{
    auto it = m_formate.constFind(z);
    if (it == m_formate.constEnd())
        it = m_formate.insert(z, formatBilden(z));
    return *it;
}

QTextCharFormat Leser::formatBilden(const Zeichen& z) const
{
    QTextCharFormat f;
    const auto it = m_schriften.constFind(z.font >= 0 ? z.font : m_deff);
    if (it != m_schriften.constEnd()) {
        f.setFontFamilies(QStringList{it->name});
        // The writer gives the symbol fonts charset 2 unless told otherwise.
        if (it->zeichensatz == 2 || istSymbolschrift(it->name))
            f.setProperty(kZeichensatz, it->zeichensatz);
    }
    if (z.fs > 0)
        f.setFontPointSize(z.fs / 2.0);
    if (z.cf >= 0 && z.cf < m_farben.size() && m_farben.at(z.cf).isValid())
        f.setForeground(m_farben.at(z.cf));
    f.setFontWeight(z.b ? QFont::Bold : QFont::Normal);
    f.setFontItalic(z.i);
    f.setFontStrikeOut(z.s);
    f.setFontUnderline(z.ul);
    if (m_angleichung)
        f.merge(m_angleichung->zeichen);
    return f;
}

const QTextBlockFormat& Leser::absatzformat(const Absatz& a) const
{
    if (m_absatzA == a)
        return m_absatzF;
    m_absatzA = a;
    m_absatzF = absatzformatBilden(a);
    if (m_angleichung && m_angleichung->absatz)
        m_angleichung->absatz(m_absatzF);
    return m_absatzF;
}

QTextBlockFormat Leser::absatzformatBilden(const Absatz& a) const
{
    const qreal twips = Masse::kTwipsJePixel;
    QTextBlockFormat f;
    f.setLeftMargin(a.li / twips);
    f.setRightMargin(a.ri / twips);
    f.setTextIndent(a.fi / twips);
    QList<QTextOption::Tab> tabs;
    for (int t : a.tabs)
        tabs.append(QTextOption::Tab(t / twips, QTextOption::LeftTab));
    f.setTabPositions(tabs);
    return f;
}

// ---------------------------------------------------------------- writing

class Schreiber
{
public:
    explicit Schreiber(const QFont& standard) : m_standard(standard) {}

    void absatzformat(const QTextBlockFormat& f);
    void lauf(const QString& text, const QTextCharFormat& f);
    void absatzende();
    QByteArray ergebnis();

    // What the writer makes of formats, for handing them over without RTF.
    struct Eff
    {
        int font = -1;
        int fs = -1;
        int cf = 0;
        bool b = false, i = false, s = false, ul = false;
    };
    struct AbsatzTwips
    {
        int li = 0, ri = 0, fi = 0;
        QList<int> tabs;
        bool operator==(const AbsatzTwips&) const = default;
    };
    // Fonts and colours get their numbers in order of first use.
    Eff effektiv(const QTextCharFormat& f);
    static AbsatzTwips twips(const QTextBlockFormat& f);
    const QList<QPair<QString, int>>& schriften() const { return m_schriften; }
    const QList<QRgb>& farben() const { return m_farben; }

private:
    int schrift(const QString& name, int zeichensatz);
    int farbe(const QColor& c);
    void wort(QByteArray& ziel, const char* w);
    void wort(QByteArray& ziel, const char* w, int wert);
    void zeichen(QByteArray& ziel, QChar ch, int zeilenende);
    void schriftname(QByteArray& ziel, const QString& name);

    QFont m_standard;
    QList<QPair<QString, int>> m_schriften;   // in order of first use
    QHash<QPair<QString, int>, int> m_schriftNr;
    QList<QRgb> m_farben;
    QHash<QRgb, int> m_farbNr;
    QByteArray m_rumpf;
    bool m_nachWort = false;   // the last thing written was a control word
    Eff m_akt;
    bool m_absatzGeschrieben = false;
    AbsatzTwips m_absatz;
};

void Schreiber::wort(QByteArray& ziel, const char* w)
{
    ziel += '\\';
    ziel += w;
    m_nachWort = true;
}

void Schreiber::wort(QByteArray& ziel, const char* w, int wert)
{
    wort(ziel, w);
    ziel += QByteArray::number(wert);
}

void Schreiber::zeichen(QByteArray& ziel, QChar ch, int zeilenende)
{
    const char16_t u = ch.unicode();
    if (u == '\t') {
        wort(ziel, "tab");
        return;
    }
    if (u == 0x2028 && zeilenende != 0) {
        ziel += zeilenende == '\r' ? "\\'0d" : "\\'0a";
        m_nachWort = false;
        return;
    }
    if (u == '\\' || u == '{' || u == '}') {
        ziel += '\\';
        ziel += char(u);
        m_nachWort = false;
        return;
    }
    const int code = cp1252::code(ch);
    if (code >= 0x20 && code < 0x80) {
        if (m_nachWort)
            ziel += ' ';
        ziel += char(code);
        m_nachWort = false;
    } else if (code >= 0) {
        static const char ziffern[] = "0123456789abcdef";
        ziel += "\\'";
        ziel += ziffern[code >> 4];
        ziel += ziffern[code & 0xF];
        m_nachWort = false;
    } else {
        ziel += "\\u";
        ziel += QByteArray::number(int(qint16(u)));
        ziel += '?';
        m_nachWort = false;
    }
}

// A plain ';' ends a name in the font table: a ';' of the name, and a Tab
// (other writers' \tab), are written as their codes, which the reader keeps.
void Schreiber::schriftname(QByteArray& ziel, const QString& name)
{
    for (QChar ch : name) {
        if (ch == QLatin1Char('\t') || ch == QLatin1Char(';')) {
            ziel += ch == QLatin1Char('\t') ? "\\'09" : "\\'3b";
            m_nachWort = false;
        } else {
            zeichen(ziel, ch, 0);
        }
    }
}

int Schreiber::schrift(const QString& name, int zeichensatz)
{
    const QPair<QString, int> eintrag(name, zeichensatz);
    const auto gefunden = m_schriftNr.constFind(eintrag);
    if (gefunden != m_schriftNr.constEnd())
        return *gefunden;
    const int nr = int(m_schriften.size());
    m_schriften.append(eintrag);
    m_schriftNr.insert(eintrag, nr);
    return nr;
}

int Schreiber::farbe(const QColor& c)
{
    const QRgb rgb = c.rgb() & 0xFFFFFF;
    auto gefunden = m_farbNr.constFind(rgb);
    if (gefunden == m_farbNr.constEnd()) {
        gefunden = m_farbNr.insert(rgb, int(m_farben.size()));
        m_farben.append(rgb);
    }
    return *gefunden + 1;   // entry 0 is the automatic colour
}

Schreiber::Eff Schreiber::effektiv(const QTextCharFormat& f)
{
    Eff e;
    const QStringList familien = f.property(QTextFormat::FontFamilies).toStringList();
    const QString name = familien.isEmpty() || familien.first().isEmpty() ? m_standard.family()
                                                                          : familien.first();
    int zs = istSymbolschrift(name) ? 2 : 0;
    if (f.hasProperty(kZeichensatz))
        zs = f.intProperty(kZeichensatz);
    e.font = schrift(name, zs);

    qreal punkte = m_standard.pointSizeF();
    if (punkte <= 0)
        punkte = m_standard.pixelSize() * 72.0 / 96.0;
    if (f.hasProperty(QTextFormat::FontPointSize))
        punkte = f.fontPointSize();
    e.fs = std::clamp(qRound(punkte * 2), 1, kMaxHalbpunkte);

    e.b = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() >= QFont::DemiBold
                                                  : m_standard.bold();
    e.i = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : m_standard.italic();
    e.s = f.hasProperty(QTextFormat::FontStrikeOut) ? f.fontStrikeOut() : m_standard.strikeOut();
    e.ul = f.hasProperty(QTextFormat::TextUnderlineStyle) || f.hasProperty(QTextFormat::FontUnderline)
               ? f.fontUnderline()
               : m_standard.underline();
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        e.cf = farbe(f.foreground().color());
    return e;
}

Schreiber::AbsatzTwips Schreiber::twips(const QTextBlockFormat& f)
{
    const qreal twips = Masse::kTwipsJePixel;
    AbsatzTwips a;
    a.li = qRound(f.leftMargin() * twips);
    a.ri = qRound(f.rightMargin() * twips);
    a.fi = qRound(f.textIndent() * twips);
    for (const QTextOption::Tab& t : f.tabPositions())
        a.tabs.append(qRound(t.position * twips));
    return a;
}

void Schreiber::absatzformat(const QTextBlockFormat& f)
{
    const AbsatzTwips a = twips(f);
    if (m_absatzGeschrieben && a == m_absatz)
        return;
    m_absatz = a;
    m_absatzGeschrieben = true;
    wort(m_rumpf, "pard");
    for (int t : a.tabs)
        wort(m_rumpf, "tx", t);
    if (a.li != 0)
        wort(m_rumpf, "li", a.li);
    if (a.ri != 0)
        wort(m_rumpf, "ri", a.ri);
    if (a.fi != 0)
        wort(m_rumpf, "fi", a.fi);
}

void Schreiber::lauf(const QString& text, const QTextCharFormat& f)
{
    const Eff e = effektiv(f);
    if (e.cf != m_akt.cf)
        wort(m_rumpf, "cf", e.cf);
    if (e.ul != m_akt.ul)
        wort(m_rumpf, e.ul ? "ul" : "ulnone");
    if (e.b != m_akt.b)
        wort(m_rumpf, e.b ? "b" : "b0");
    if (e.i != m_akt.i)
        wort(m_rumpf, e.i ? "i" : "i0");
    if (e.s != m_akt.s)
        wort(m_rumpf, e.s ? "strike" : "strike0");
    if (e.font != m_akt.font)
        wort(m_rumpf, "f", e.font);
    if (e.fs != m_akt.fs)
        wort(m_rumpf, "fs", e.fs);
    m_akt = e;

    const int zeilenende = f.hasProperty(kZeilenende) ? f.intProperty(kZeilenende) : 0;
    for (QChar ch : text)
        zeichen(m_rumpf, ch, zeilenende);
}

void Schreiber::absatzende()
{
    m_rumpf += "\\par\r\n";
    m_nachWort = false;
}

QByteArray Schreiber::ergebnis()
{
    if (m_schriften.isEmpty())
        schrift(m_standard.family(), istSymbolschrift(m_standard.family()) ? 2 : 0);
    QByteArray kopf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (int nr = 0; nr < m_schriften.size(); ++nr) {
        kopf += "{";
        wort(kopf, "f", nr);
        wort(kopf, "fnil");
        wort(kopf, "fcharset", m_schriften.at(nr).second);
        schriftname(kopf, m_schriften.at(nr).first);
        kopf += ";}";
        m_nachWort = false;
    }
    kopf += "}\r\n";
    if (!m_farben.isEmpty()) {
        kopf += "{\\colortbl ;";
        for (QRgb rgb : m_farben)
            kopf += "\\red" + QByteArray::number(qRed(rgb)) + "\\green"
                  + QByteArray::number(qGreen(rgb)) + "\\blue" + QByteArray::number(qBlue(rgb))
                  + ';';
        kopf += "}\r\n";
    }
    kopf += "\\viewkind4\\uc1";
    return kopf + m_rumpf + "}\r\n";
}

} // namespace

Abzug::Abzug(const QTextDocument& quelle, int von, int bis) : m_schrift(quelle.defaultFont())
{
    const int ende = quelle.characterCount() - 1;
    if (bis < 0 || bis > ende)
        bis = ende;
    von = std::clamp(von, 0, bis);
    m_formate = quelle.allFormats();
    // The part's characters at once; the runs point into them, paragraph
    // ends included, rather than each taking a copy of its own. Cut to the
    // part in place: a large text is not copied a second time.
    m_text = quelle.toRawText();
    m_text.truncate(bis);
    m_text.remove(0, von);
    if (von == 0)
        m_absaetze.reserve(quelle.blockCount());
    for (QTextBlock b = quelle.findBlock(von); b.isValid(); b = b.next()) {
        // A paragraph's runs follow each other from its start: their
        // positions are counted here rather than each looked up.
        int position = b.position();
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const int laenge = fr.length();
            const int a = std::max(position, von);
            const int e = std::min(position + laenge, bis);
            position += laenge;
            if (a >= e)
                continue;
            m_stuecke.append({a - von, e - a, fr.charFormatIndex()});
        }
        const int trenner = b.position() + b.length() - 1;
        const bool endetDarin = trenner >= von && trenner < bis;
        m_absaetze.append({b.blockFormatIndex(), m_stuecke.size(), endetDarin ? trenner + 1 : -1});
        if (!endetDarin)
            break;
    }
}

Abzug::Abzug(const QTextDocument& quelle, const QString& text)
    : m_schrift(quelle.defaultFont()), m_formate(quelle.allFormats()), m_text(text)
{
    m_absaetze.reserve(quelle.blockCount());
    // Each paragraph end before a paragraph is one character more in the
    // text than in the document.
    int zeilenenden = 0;
    for (QTextBlock b = quelle.begin(); b.isValid(); b = b.next(), ++zeilenenden) {
        int position = b.position();
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            m_stuecke.append({position + zeilenenden, fr.length(), fr.charFormatIndex()});
            position += fr.length();
        }
        const int ende = b.next().isValid() ? b.position() + b.length() : -1;
        m_absaetze.append({b.blockFormatIndex(), m_stuecke.size(), ende});
    }
}

std::optional<Abzug> Abzug::ausText(const QString& text, const QFont& schrift, const std::function<bool()>& weiter)
{
    enum { Absatzformat, Zeichenformat, NachCr, NachLf };
    Abzug abzug;
    abzug.m_schrift = schrift;
    QTextCharFormat cr;
    cr.setProperty(kZeilenende, int('\r'));
    QTextCharFormat lf;
    lf.setProperty(kZeilenende, int('\n'));
    abzug.m_formate = {QTextBlockFormat(), QTextCharFormat(), cr, lf};
    abzug.m_text = text;
    const qsizetype n = text.size();
    // Runs of one format follow each other as the document's fragments do.
    const auto stueck = [&abzug](qsizetype anfang, qsizetype ende, int format) {
        if (ende <= anfang)
            return;
        // Runs that touch lie in one paragraph.
        if (!abzug.m_stuecke.isEmpty()) {
            Stueck& letztes = abzug.m_stuecke.last();
            if (letztes.format == format && letztes.anfang + letztes.laenge == anfang) {
                letztes.laenge += int(ende - anfang);
                return;
            }
        }
        abzug.m_stuecke.append({int(anfang), int(ende - anfang), format});
    };
    qsizetype anfang = 0;     // of the run not yet taken
    qsizetype paare = 0;      // CR LF before, each one character in the document
    QChar* eigen = nullptr;   // the copy that holds line separators
    // The line ends are found by Qt's own search, which runs fast over a
    // large text; what lies between them is not read.
    const QStringView ansicht(text);
    qsizetype naechstesCr = ansicht.indexOf(u'\r');
    qsizetype naechstesLf = ansicht.indexOf(u'\n');
    constexpr int kZeilenJeFrage = 4096;
    int bisZurFrage = kZeilenJeFrage;
    for (qsizetype i = 0;;) {
        if (naechstesCr >= 0 && naechstesCr < i)
            naechstesCr = ansicht.indexOf(u'\r', i);
        if (naechstesLf >= 0 && naechstesLf < i)
            naechstesLf = ansicht.indexOf(u'\n', i);
        if (naechstesCr < 0 && naechstesLf < 0)
            break;
        const qsizetype p = naechstesCr < 0   ? naechstesLf
                            : naechstesLf < 0 ? naechstesCr
                                              : std::min(naechstesCr, naechstesLf);
        if (weiter && --bisZurFrage == 0) {
            bisZurFrage = kZeilenJeFrage;
            if (!weiter())
                return std::nullopt;
        }
        const QChar c = text.at(p);
        stueck(anfang, p, Zeichenformat);
        if (c == QLatin1Char('\r') && p + 1 < n && text.at(p + 1) == QLatin1Char('\n')) {
            abzug.m_absaetze.append({Absatzformat, abzug.m_stuecke.size(), int(p - paare + 1)});
            ++paare;
            anfang = i = p + 2;
            continue;
        }
        if (!eigen)
            eigen = abzug.m_text.data();
        eigen[p] = QChar(QChar::LineSeparator);
        stueck(p, p + 1, c == QLatin1Char('\r') ? NachCr : NachLf);
        anfang = i = p + 1;
    }
    stueck(anfang, n, Zeichenformat);
    abzug.m_absaetze.append({Absatzformat, abzug.m_stuecke.size(), -1});
    return abzug;
}

// Hands a document's part over as schreiben() writes it and lesen() reads
// it back, in the same steps, but without the text in between.
class Uebertrager
{
public:
    Uebertrager(const Abzug& abzug, QTextCursor& cursor, Ziel ziel)
        : m_abzug(abzug), m_schreiber(abzug.m_schrift), m_leser(kKeineDaten, cursor, ziel)
    {
    }

    bool uebertragen(const std::function<bool(int)>& weiter, const Angleichung* angleichung)
    {
        m_leser.direktAnfangen(angleichung);
        bool ganz = true;
        qsizetype stueck = 0;
        for (const Abzug::Absatz& a : m_abzug.m_absaetze) {
            absatzformat(m_abzug.m_formate.at(a.format).toBlockFormat());
            for (; stueck < a.stueckeBis; ++stueck) {
                const Abzug::Stueck& s = m_abzug.m_stuecke.at(stueck);
                lauf(QStringView(m_abzug.m_text).mid(s.anfang, s.laenge), s.format);
            }
            if (a.ende < 0)
                break;
            m_leser.absatzEnde();
            if (weiter && !weiter(a.ende)) {
                ganz = false;
                break;
            }
        }
        // The mark of the last paragraph; cut short, the end of the last
        // paragraph handed over is that mark.
        if (ganz)
            m_leser.absatzEnde();
        m_leser.direktBeenden();
        return ganz;
    }

private:
    inline static const QByteArray kKeineDaten;

    struct Lauf
    {
        Zeichen z;
        int zeilenende = 0;
    };

    void absatzformat(const QTextBlockFormat& f)
    {
        const Schreiber::AbsatzTwips t = Schreiber::twips(f);
        if (m_absatzGeschrieben && t == m_absatz)
            return;   // no \pard: the reader keeps its paragraph state
        m_absatz = t;
        m_absatzGeschrieben = true;
        Absatz a;
        for (int tab : t.tabs)
            if (a.tabs.size() < kMaxTabs)
                a.tabs.append(std::clamp(tab, 0, kMaxTwips));
        a.li = std::clamp(t.li, -kMaxTwips, kMaxTwips);
        a.ri = std::clamp(t.ri, -kMaxTwips, kMaxTwips);
        a.fi = std::clamp(t.fi, -kMaxTwips, kMaxTwips);
        m_leser.absatzSetzen(a);
    }

    void lauf(QStringView text, int format)
    {
        // Runs share their formats: each format is worked out once.
        auto it = m_laeufe.constFind(format);
        if (it == m_laeufe.constEnd()) {
            const QTextCharFormat f = m_abzug.m_formate.at(format).toCharFormat();
            const Schreiber::Eff e = m_schreiber.effektiv(f);
            tabellenNachtragen();
            Lauf l;
            l.z = Zeichen{e.font, e.fs, e.cf, e.b, e.i, e.s, e.ul};
            l.zeilenende = f.hasProperty(kZeilenende) ? f.intProperty(kZeilenende) : 0;
            it = m_laeufe.insert(format, l);
        }
        m_leser.zeichenSetzen(it->z);
        m_leser.lauf(text, it->zeilenende);
    }

    // Fonts and colours the writer numbered since the last run, into the
    // reader's tables under the same numbers.
    void tabellenNachtragen()
    {
        const auto& schriften = m_schreiber.schriften();
        for (; m_schriften < schriften.size(); ++m_schriften)
            m_leser.schriftEintragen(int(m_schriften), schriften.at(m_schriften).first,
                                     schriften.at(m_schriften).second);
        const auto& farben = m_schreiber.farben();
        for (; m_farben < farben.size(); ++m_farben)
            m_leser.farbeEintragen(farben.at(m_farben));
    }

    const Abzug& m_abzug;
    Schreiber m_schreiber;
    Leser m_leser;
    QHash<int, Lauf> m_laeufe;
    qsizetype m_schriften = 0;
    qsizetype m_farben = 0;
    Schreiber::AbsatzTwips m_absatz;
    bool m_absatzGeschrieben = false;
};

void uebertragen(const QTextDocument& quelle, int von, int bis, QTextCursor& cursor, Ziel ziel)
{
    uebertragen(Abzug(quelle, von, bis), cursor, ziel);
}

bool uebertragen(const Abzug& abzug, QTextCursor& cursor, Ziel ziel, const std::function<bool(int)>& weiter,
                 const Angleichung* angleichung)
{
    return Uebertrager(abzug, cursor, ziel).uebertragen(weiter, angleichung);
}

void absatzmarkenWieGelesen(QTextDocument& dokument)
{
    absatzmarkenWieGelesen(dokument, {});
}

bool absatzmarkenWieGelesen(QTextDocument& dokument, const std::function<bool(int position)>& weiter)
{
    QTextCursor cursor(&dokument);
    cursor.beginEditBlock();
    const auto setzen = [&](const QTextBlock& b, const QTextCharFormat& marke) {
        if (b.charFormat() == marke)
            return;
        cursor.setPosition(b.position());
        cursor.setBlockCharFormat(marke);
    };
    QTextBlock b = dokument.begin();
    setzen(b, QTextCharFormat());
    // Paragraphs before the first run get the reader's starting state, which
    // depends on the font table the first run brings: they are read as such.
    QTextBlock ersterLauf = b;
    while (ersterLauf.isValid() && ersterLauf.begin().atEnd())
        ersterLauf = ersterLauf.next();
    if (!ersterLauf.isValid())
        ersterLauf = dokument.lastBlock();
    if (ersterLauf != b) {
        QTextDocument gelesen;
        gelesen.setUndoRedoEnabled(false);
        QTextCursor ziel(&gelesen);
        uebertragen(dokument, 0, ersterLauf.position() + 1, ziel, Ziel::Dokument);
        for (QTextBlock g = gelesen.begin().next(); g.isValid() && b.next().isValid() && b != ersterLauf;
             g = g.next()) {
            b = b.next();
            setzen(b, g.charFormat());
        }
    }
    // After that, each paragraph's mark is the format of the run before it,
    // without the mark of a line end. Formats are compared by their index in
    // the document, and paragraphs in a row that want the same mark get it at
    // once: a large key has tens of thousands.
    const QList<QTextFormat> formate = dokument.allFormats();
    QTextCharFormat marke;
    int markeAus = -1;     // the run's format the mark comes from
    int markeIndex = -1;   // the mark's own, once known
    int von = -1;
    int bis = -1;          // the first and last paragraph waiting for it
    const auto markeSetzen = [&] {
        if (von < 0)
            return;
        cursor.setPosition(von);
        cursor.setPosition(bis, QTextCursor::KeepAnchor);
        cursor.setBlockCharFormat(marke);
        markeIndex = dokument.findBlock(von).charFormatIndex();
        von = -1;
    };
    // Asked every so many paragraphs: asking costs more than a paragraph.
    constexpr int kAbsaetzeJeFrage = 256;
    int bisZurFrage = kAbsaetzeJeFrage;
    for (; b.isValid(); b = b.next()) {
        if (weiter && --bisZurFrage == 0) {
            bisZurFrage = kAbsaetzeJeFrage;
            if (!weiter(b.position())) {
                cursor.endEditBlock();
                return false;
            }
        }
        if (b != ersterLauf && markeAus >= 0 && b.charFormatIndex() != markeIndex) {
            if (von < 0)
                von = b.position();
            bis = b.position();
        } else {
            markeSetzen();
        }
        int letztes = -1;
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it)
            letztes = it.fragment().charFormatIndex();
        if (letztes >= 0 && letztes != markeAus) {
            markeSetzen();
            markeAus = letztes;
            marke = formate.at(letztes).toCharFormat();
            markeIndex = marke.hasProperty(kZeilenende) ? -1 : letztes;
            marke.clearProperty(kZeilenende);
        }
    }
    markeSetzen();
    cursor.endEditBlock();
    return true;
}

bool istRtf(const QByteArray& daten)
{
    qsizetype i = 0;
    while (i < daten.size() && (daten[i] == ' ' || daten[i] == '\t' || daten[i] == '\r'
                                || daten[i] == '\n'))
        ++i;
    return daten.mid(i, 5) == "{\\rtf";
}

bool vollstaendig(const QByteArray& daten)
{
    if (!istRtf(daten))
        return false;
    // The reader's tokens as far as they hide group marks: a control symbol
    // takes one character ("\{", "\}", "\\"), and \bin takes the raw bytes
    // its value counts. Hex digits, control words and their values hold no
    // marks and pass as plain characters.
    const auto istBuchstabe = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto istZiffer = [](char c) { return c >= '0' && c <= '9'; };
    const char* p = daten.constData();
    const qsizetype n = daten.size();
    qint64 tiefe = 0;
    qsizetype i = 0;
    while (i < n) {
        const char ch = p[i++];
        if (ch == '{') {
            ++tiefe;
        } else if (ch == '}') {
            if (tiefe > 0 && --tiefe == 0)
                return true;
        } else if (ch == '\\' && i < n) {
            if (!istBuchstabe(p[i])) {
                ++i;
                continue;
            }
            const qsizetype anfang = i;
            while (i < n && istBuchstabe(p[i]))
                ++i;
            if (QByteArrayView(p + anfang, i - anfang) != "bin")
                continue;
            const bool negativ = i + 1 < n && p[i] == '-' && istZiffer(p[i + 1]);
            if (negativ)
                ++i;
            qint64 wert = 0;
            while (i < n && istZiffer(p[i])) {
                if (wert < 100000000000LL)
                    wert = wert * 10 + (p[i] - '0');
                ++i;
            }
            if (i < n && p[i] == ' ')
                ++i;
            if (!negativ)
                i += std::min<qint64>(std::min<qint64>(wert, 2147483647), n - i);
        }
    }
    return false;
}

Ergebnis lesen(const QByteArray& daten, QTextCursor& cursor, Ziel ziel)
{
    Leser leser(daten, cursor, ziel);
    return leser.lesen();
}

Ergebnis lesen(const QByteArray& daten, QTextCursor& cursor, Ziel ziel, const Lesefortschritt& weiter)
{
    Leser leser(daten, cursor, ziel, weiter);
    return leser.lesen();
}

QTextDocumentFragment lesen(const QByteArray& daten, Ergebnis* ergebnis)
{
    QTextDocument dokument;
    dokument.setUndoRedoEnabled(false);
    QTextCursor cursor(&dokument);
    const Ergebnis e = lesen(daten, cursor, Ziel::Dokument);
    if (ergebnis)
        *ergebnis = e;
    if (!e.ok)
        return QTextDocumentFragment();
    return QTextDocumentFragment(&dokument);
}

namespace {

using Schreibfortschritt = std::function<bool(qint64 erledigt, qint64 gesamt)>;

// The paragraphs between two calls of a writer's progress: a large key's
// paragraph is a line of some dozen characters.
constexpr int kAbsaetzeJeSchritt = 256;

std::optional<QByteArray> schreibenBis(const QTextDocument& dokument, int von, int bis,
                                       const Schreibfortschritt& fortschritt)
{
    const int ende = dokument.characterCount() - 1;
    if (bis < 0 || bis > ende)
        bis = ende;
    von = std::clamp(von, 0, bis);

    Schreiber s(dokument.defaultFont());
    int absaetze = 0;
    for (QTextBlock b = dokument.findBlock(von); b.isValid(); b = b.next()) {
        if (fortschritt && ++absaetze % kAbsaetzeJeSchritt == 0 && !fortschritt(b.position() - von, bis - von))
            return std::nullopt;
        s.absatzformat(b.blockFormat());
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const int a = std::max(fr.position(), von);
            const int e = std::min(fr.position() + fr.length(), bis);
            if (a < e)
                s.lauf(fr.text().mid(a - fr.position(), e - a), fr.charFormat());
        }
        const int trenner = b.position() + b.length() - 1;
        if (trenner < von || trenner >= bis)
            break;
        s.absatzende();
    }
    s.absatzende();   // the mark of the last paragraph
    return s.ergebnis();
}

} // namespace

QByteArray schreiben(const QTextDocument& dokument, int von, int bis)
{
    return *schreibenBis(dokument, von, bis, nullptr);
}

std::optional<QByteArray> schreiben(const QTextDocument& dokument, const Schreibfortschritt& fortschritt)
{
    return schreibenBis(dokument, 0, -1, fortschritt);
}

QByteArray schreiben(const QTextDocumentFragment& fragment)
{
    QTextDocument dokument;
    dokument.setUndoRedoEnabled(false);
    QTextCursor cursor(&dokument);
    cursor.insertFragment(fragment);
    return schreiben(dokument);
}

} // namespace rtf
