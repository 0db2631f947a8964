// The RTF reader on any bytes, and its round trip: what the writer writes from
// what was read, the reader reads back to the same text, character formats and
// paragraph formats, and writing that again gives the same bytes. The quick
// completeness scan says what the reader says.
#include "fuzzumgebung.h"

#include "platform/rtf.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace {

// Every character property the writer writes, as it resolves a missing one.
struct Eigenschaften
{
    QString familie;
    int zeichensatz;
    qreal groesse;
    bool fett, kursiv, durch, unter;
    QRgb farbe;
    bool hatFarbe;
    int zeilenende;
    bool operator==(const Eigenschaften&) const = default;
};

Eigenschaften eigenschaften(const QTextDocument& d, const QTextCharFormat& f)
{
    const QStringList familien = f.fontFamilies().toStringList();
    const bool farbig = f.hasProperty(QTextFormat::ForegroundBrush)
                        && f.foreground().style() != Qt::NoBrush;
    return {familien.isEmpty() || familien.first().isEmpty() ? d.defaultFont().family()
                                                             : familien.first(),
            f.intProperty(rtf::kZeichensatz),
            f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize()
                                                      : d.defaultFont().pointSizeF(),
            f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() >= QFont::DemiBold : false,
            f.fontItalic(), f.fontStrikeOut(), f.fontUnderline(),
            farbig ? f.foreground().color().rgb() : QRgb(0), farbig,
            f.intProperty(rtf::kZeilenende)};
}

// The document as runs of equal properties (fragment borders do not count)
// and its paragraph formats.
struct Abbild
{
    QString text;
    std::vector<std::pair<int, Eigenschaften>> laeufe;   // start, properties
    QList<QList<qreal>> absaetze;                        // left, right, indent, tabs...

    bool operator==(const Abbild&) const = default;
};

Abbild abbild(const QTextDocument& d)
{
    Abbild a;
    a.text = d.toRawText();
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        QList<qreal> werte = {bf.leftMargin(), bf.rightMargin(), bf.textIndent()};
        for (const QTextOption::Tab& t : bf.tabPositions())
            werte << t.position;
        a.absaetze << werte;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const Eigenschaften e = eigenschaften(d, fr.charFormat());
            if (a.laeufe.empty() || !(a.laeufe.back().second == e))
                a.laeufe.emplace_back(fr.position(), e);
        }
    }
    return a;
}

QByteArray lesen(const QByteArray& daten, QTextDocument& d, const char* was)
{
    d.setUndoRedoEnabled(false);
    d.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    QTextCursor c(&d);
    const rtf::Ergebnis e = rtf::lesen(daten, c, rtf::Ziel::Dokument);
    if (!e.ok || !e.vollstaendig)
        Fuzzumgebung::verletzt(was, daten);
    return rtf::schreiben(d);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzzumgebung::einrichten(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray eingabe = Fuzzumgebung::bytes(daten, groesse);

    // Pasted into the middle of a text, as a selection's RTF is.
    {
        QTextDocument ziel;
        ziel.setUndoRedoEnabled(false);
        QTextCursor c(&ziel);
        c.insertText(QStringLiteral("vorher\nnachher"));
        c.setPosition(3);
        c.setPosition(9, QTextCursor::KeepAnchor);
        rtf::lesen(eingabe, c, rtf::Ziel::Einfuegen);
    }

    QTextDocument erstes;
    erstes.setUndoRedoEnabled(false);
    erstes.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    QTextCursor c(&erstes);
    const rtf::Ergebnis gelesen = rtf::lesen(eingabe, c, rtf::Ziel::Dokument);
    if (!gelesen.ok)
        return 0;
    if (rtf::vollstaendig(eingabe) != gelesen.vollstaendig)
        Fuzzumgebung::verletzt("the quick completeness scan agrees with the reader", eingabe);
    const QByteArray geschrieben = rtf::schreiben(erstes);

    QTextDocument zweites;
    const QByteArray nochmal = lesen(geschrieben, zweites, "what was written reads back whole");
    if (!(abbild(erstes) == abbild(zweites)))
        Fuzzumgebung::verletzt("what was written reads back to the same text and formats",
                               geschrieben);
    if (nochmal != geschrieben)
        Fuzzumgebung::verletzt("a second write gives the same bytes",
                               geschrieben + "\n--- second write:\n" + nochmal);
    return 0;
}
