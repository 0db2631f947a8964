#pragma once

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QString>
#include <QTextFormat>

#include <functional>
#include <optional>

class QTextCursor;
class QTextDocument;
class QTextDocumentFragment;

// Our reader and writer of the rich text that key files (".rtf") and the
// rich-text boxes hold. It covers what those files use:
//   \rtf1 \ansi \ansicpg1252 \deff, the font table (\f, \fcharset), the colour
//   table (\red \green \blue), \cf \b \i \strike \ul \ulnone \fs \f \plain,
//   \pard \li \ri \fi \tx, \par \line \tab, \'hh, \uN with \ucN, \bin, the
//   control symbols \~ \- \_ \\ \{ \}, and skips destinations ({\* ...},
//   \info, \stylesheet, \pict, headers, footers, field instructions ...),
//   dropping their content.
// Everything else is read past. Bytes are Windows-1252 whatever code page the
// header names; a font with \fcharset2 (a symbol font such as Florasym) keeps
// its codes as Windows-1252 characters, so Chr(131) stays U+0192.
//
// Paragraphs: every \par ends a paragraph. The last \par of a text, when no
// text follows it, is the paragraph mark of the last paragraph and adds no
// line end (that is how Windows' rich-edit control writes and reads whole
// texts). \line, \page, \sect and \row end a paragraph like \par.
//
// What `schreiben` writes, `lesen` reads back to the same text and the same
// formats; writing that again gives the same bytes.
namespace rtf {

// A U+2028 in a document that carries this character property stands for a
// lone CR (value '\r') or a lone LF (value '\n') of the plain text. The
// writer writes them as \'0d and \'0a and the reader turns those back.
constexpr int kZeilenende = QTextFormat::UserProperty + 0x5201;
// The \fcharset of the font a run was read in (kept when it is 2, the symbol
// charset, and for "Florasym" and "Symbol", which the writer otherwise gives
// charset 2).
constexpr int kZeichensatz = QTextFormat::UserProperty + 0x5202;
// Florasym and Symbol, the fonts the writer always gives the symbol charset.
bool istSymbolschrift(const QString& name);

struct Ergebnis
{
    // False: the data is not RTF (it does not begin with "{\rtf"); nothing
    // was read or changed.
    bool ok = true;
    // False: the data ended before all its groups were closed; what was read
    // is kept.
    bool vollstaendig = true;
    QString fehler;   // why ok or vollstaendig is false
    // True: the reader's `weiter` said stop; what was read so far is in the
    // document, and vollstaendig tells nothing.
    bool abgebrochen = false;
};

// True when the data begins with "{\rtf" (blanks before it allowed).
bool istRtf(const QByteArray& daten);

// True when the data is RTF whose outermost group is closed: what lesen()
// reports as `vollstaendig`, found by a scan of the group marks alone (a
// small fraction of the time of reading), so a caller can refuse data that
// was cut short before it reads it into a document.
bool vollstaendig(const QByteArray& daten);

enum class Ziel {
    Dokument,    // the cursor's document is emptied and receives the whole text
    Einfuegen    // replaces the cursor's selection; the cursor ends behind the text
};

// Reads RTF into the document of `cursor`. In Einfuegen mode the paragraphs
// that the data ends with \par take the data's paragraph format; the part
// after the last \par keeps the format of the paragraph it lands in.
Ergebnis lesen(const QByteArray& daten, QTextCursor& cursor, Ziel ziel);

// The same, asking `weiter` every few tens of kilobytes how many of the
// data's bytes were read, whether to go on; it may let events run, but
// nothing else may touch the cursor's document meanwhile. Once it answers
// false the read ends there with `abgebrochen` set.
using Lesefortschritt = std::function<bool(qint64 gelesen, qint64 gesamt)>;
Ergebnis lesen(const QByteArray& daten, QTextCursor& cursor, Ziel ziel, const Lesefortschritt& weiter);

// Reads RTF as a whole text into a fragment (empty when the data is not RTF).
QTextDocumentFragment lesen(const QByteArray& daten, Ergebnis* ergebnis = nullptr);

// Writes the characters from document position `von` up to (not including)
// `bis` (-1: the end) as a whole RTF text. Positions are QTextDocument
// positions. Properties a character does not set come from the document's
// default font; a character without a colour is written in the automatic
// colour (\cf0).
QByteArray schreiben(const QTextDocument& dokument, int von = 0, int bis = -1);

// The whole document as schreiben() writes it, telling `fortschritt` every
// few paragraphs how far it has come (document positions of all); none once
// it answers false.
std::optional<QByteArray> schreiben(const QTextDocument& dokument,
                                    const std::function<bool(qint64 erledigt, qint64 gesamt)>& fortschritt);

// What uebertragen() reads of a document's part: its paragraphs with their
// formats and its runs of text with theirs, held by value (formats are
// shared), so that the source may change or go before the part is handed
// over. Taking it is a small part of the cost of handing it over.
class Abzug
{
public:
    Abzug() = default;
    // Positions as for schreiben().
    explicit Abzug(const QTextDocument& quelle, int von = 0, int bis = -1);
    // What a fresh document with the default font `schrift` holds once
    // `text` went into it as plain text, as RichBox::setText puts it there:
    // CR LF ends a paragraph, a lone CR or LF is a line separator that
    // remembers which it was, and no character or paragraph has a format.
    // `text` must hold nothing QTextDocument takes for structure. Shares
    // `text` rather than copying it, unless it holds a lone CR or LF.
    // `weiter`, when given, is asked every few thousand lines whether to go
    // on and may let events run; on false there is no part.
    static std::optional<Abzug> ausText(const QString& text, const QFont& schrift,
                                        const std::function<bool()>& weiter = {});
    // The whole of `quelle`, whose characters `text` holds with CR LF for
    // each paragraph end and nothing else changed (no lone line ends, no
    // frames): the runs point into `text`, which is shared, not copied.
    Abzug(const QTextDocument& quelle, const QString& text);

    const QFont& schrift() const { return m_schrift; }

private:
    friend class Uebertrager;

    struct Stueck
    {
        int anfang = 0;   // in m_text
        int laenge = 0;
        int format = 0;   // in m_formate
    };
    struct Absatz
    {
        int format = 0;                // in m_formate
        qsizetype stueckeBis = 0;      // its runs end there in m_stuecke
        int ende = -1;                 // behind its paragraph end, when that lies in the part
    };

    QFont m_schrift;                   // the source's default font
    QList<QTextFormat> m_formate;
    QString m_text;                    // the part's characters
    QList<Stueck> m_stuecke;
    QList<Absatz> m_absaetze;
};

// The same as lesen(schreiben(quelle, von, bis), cursor, ziel), character for
// character and format for format, without writing and parsing the text in
// between. `cursor` must not be on `quelle`.
void uebertragen(const QTextDocument& quelle, int von, int bis, QTextCursor& cursor, Ziel ziel);
// The same for a part taken before. `weiter`, when given, is asked after
// each paragraph, with the source position reached, whether to go on; it may
// let events run. On false the hand-over ends at once, the cursor's document
// holds the paragraphs handed over so far, and the result is false.
// A change a hand-over makes on the way, the same as making it over the
// whole text afterwards: `zeichen` merged into the format of every run and
// paragraph mark, `absatz` applied to every paragraph's format.
struct Angleichung
{
    QTextCharFormat zeichen;
    std::function<void(QTextBlockFormat&)> absatz;
};

bool uebertragen(const Abzug& abzug, QTextCursor& cursor, Ziel ziel,
                 const std::function<bool(int position)>& weiter = {},
                 const Angleichung* angleichung = nullptr);
QByteArray schreiben(const QTextDocumentFragment& fragment);

// Gives every paragraph of `dokument` the mark (its character format) that
// reading the document's own rich text back would give it: the first none,
// every other the format of the last run before it. The runs' formats must
// already be as the reader makes them.
void absatzmarkenWieGelesen(QTextDocument& dokument);
// The same, asking `weiter` every few hundred paragraphs, with the position
// of the paragraph it has come to, whether to go on; on false it ends at
// once, the marks then set up to there only, and the result is false.
bool absatzmarkenWieGelesen(QTextDocument& dokument, const std::function<bool(int position)>& weiter);

} // namespace rtf
