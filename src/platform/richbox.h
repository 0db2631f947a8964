#pragma once

#include <QByteArray>
#include <QColor>
#include <QFlags>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringView>
#include <QTextBlock>
#include <QTextCharFormat>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class QTextCursor;
namespace rtf {
class Abzug;
struct Angleichung;
}
class QTextDocument;
class QTextEdit;

// Raised where the Windows rich-text box raised "Invalid property value": a
// negative selection start or length, a search from a negative position, a
// font size outside 0 < size <= 1638 points. Nothing is changed; the callers'
// error handlers report text().
class RichBoxFehler : public std::runtime_error
{
public:
    explicit RichBoxFehler(const QString& text);
    QString text() const;
};

// The rich-text box the key windows stand on: the raw text, the formatted
// display and the hidden work buffer of the formatter. Text is worked on
// through a selection, as the Windows rich-text box was driven: select a
// span, then set its colour, bold, ... or replace it.
//
// Two backings, one behaviour:
//   RichBox()            headless over its own QTextDocument (work buffers);
//   RichBox(QTextEdit*)  over a visible QTextEdit (display boxes); the user's
//                        selection in the edit is the box's selection, and the
//                        user's typing is a change like any other.
//
// Positions. Every position and length is a 0-based index into text(), where
// a line end is CR LF and counts as two characters, exactly as the stored key
// texts do. A lone CR or lone LF that the text holds stays as it is and counts
// one. Every position computed on text() is valid for setSelStart() and
// setSelLength(), including one between the CR and the LF of a line end.
// (Inside, QTextDocument has one paragraph separator per line; the mapping
// lives in this class and nowhere else.)
//
// Selection rules:
//   - setSelStart(p) collapses the selection at p (length 0);
//   - setSelLength(n) selects n characters from the selection start; a start
//     or length past the end of the text stops at the end;
//   - a negative start or length throws RichBoxFehler and changes nothing;
//   - setSelText(t) replaces the selection; the new text takes the character
//     format of the first replaced character (with an empty selection: of the
//     character before the caret, or the insertion format below) and the caret
//     then stands behind it, with an empty selection.
//
// Formats on a selection (setSelColor, setSelBold, setSelItalic,
// setSelStrikeThru, setSelFontName, setSelFontSize) change every selected
// character. On an empty selection they set the insertion format: text put in
// at the caret (setSelText, the user's typing, setText on an empty box) takes
// it, until the selection moves. setText otherwise gives the new text the
// format of the old text's first character. Reading a format gives that of
// the first selected character (empty selection: the format text put in at
// the caret would take).
//
// Paragraph formats (setSelTabs, setSelIndent, setSelHangingIndent,
// setSelRightIndent) change every paragraph the selection touches, or the
// caret's paragraph. Values are pixels (15 twips each). As in the Windows box
// the first line of a paragraph starts at selIndent(), the following lines at
// selIndent() + selHangingIndent().
//
// The plain text is kept and only rebuilt after a change of the text: finding
// and formatting thousands of spans reads it without rebuilding it, and
// replacing a selection patches it in place. A pass that replaces as it
// sweeps forward through the text pays for each replacement by the distance
// from the one before, not by the length of the text, as long as it reads
// the text through find(), zeichen(), ausschnitt(), selText() and length();
// text() hands out the whole text, which costs a move of the text behind the
// last replacement.
class RichBox : public QObject
{
    Q_OBJECT

public:
    enum class Format { Rtf, Text };   // rtfRTF and rtfText of the Windows box

    enum class FindOption {
        WholeWord = 2,    // the match is neither preceded nor followed by a letter, digit or "_"
        MatchCase = 4,    // without it, letter case is ignored
        NoHighlight = 8   // the match is not selected
    };
    Q_DECLARE_FLAGS(FindOptions, FindOption)

    // Headless, over a document of its own.
    explicit RichBox(QObject* parent = nullptr);
    // Over a visible QTextEdit. The edit's document is changed only through
    // the box (uebernehmen), never with setDocument, and all text and formats
    // go through the box.
    // Without a parent the box becomes a child of the edit and goes with it.
    // The edit is set to take pasted and dropped text as plain text, so that
    // nothing but text with character and paragraph formats enters the
    // document. QTextEdit::textChanged also fires for formats; connect to
    // change() instead.
    explicit RichBox(QTextEdit* anzeige, QObject* parent = nullptr);
    ~RichBox() override;

    QTextDocument* dokument() const;   // to show a work buffer read-only, e.g.
    QTextEdit* anzeige() const;        // null for a headless box

    // The font of text that carries no font of its own.
    QFont font() const;
    void setFont(const QFont& font);

    // ---- text
    QString text() const;
    int length() const;                  // text().size(), without building the text
    // Reads of text() that do not build it: the character at `position`
    // (a null QChar outside the text), and text().mid(position, laenge)
    // with the same rules for negative or overlong arguments. A pass that
    // replaces as it sweeps reads its text through these.
    QChar zeichen(int position) const;
    QString ausschnitt(int position, int laenge) const;
    void setText(const QString& text);   // caret to 0 afterwards

    // ---- selection
    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);
    QString selText() const;
    void setSelText(const QString& text);

    // ---- character formats of the selection
    // True when the selected characters all have one format (an empty
    // selection has).
    bool selEinFormat() const;
    QColor selColor() const;   // the automatic colour reads as black
    void setSelColor(const QColor& farbe);
    bool selBold() const;
    void setSelBold(bool an);
    bool selItalic() const;
    void setSelItalic(bool an);
    bool selStrikeThru() const;
    void setSelStrikeThru(bool an);
    QString selFontName() const;
    void setSelFontName(const QString& name);
    qreal selFontSize() const;   // points
    void setSelFontSize(qreal punkte);   // throws outside punkteGueltig
    static bool punkteGueltig(qreal punkte);

    // Several character formats in one pass over the selection: the same as
    // setSelBold, setSelItalic, setSelFontSize, setSelFontName and
    // setSelColor one after the other, for the fields given.
    struct Zeichenwerte
    {
        std::optional<bool> bold = std::nullopt;
        std::optional<bool> italic = std::nullopt;
        std::optional<qreal> punkte = std::nullopt;
        std::optional<QString> schrift = std::nullopt;
        std::optional<QColor> farbe = std::nullopt;
    };
    void setSelZeichen(const Zeichenwerte& werte);
    // The format setSelZeichen merges into the selection (a size out of
    // range is not checked here).
    static QTextCharFormat zeichenformatAus(const Zeichenwerte& werte);

    // The coloured stretches of the text, in order: position, length and
    // colour as 0xRRGGBB. Characters outside them have no colour set (or
    // pure black) and read as 0 whatever the desktop's text colour; line
    // ends always do.
    struct Farblauf
    {
        int anfang = 0;
        int laenge = 0;
        int farbe = 0;
    };
    QList<Farblauf> farblaeufe() const;

    // ---- paragraph formats of the selection, in pixels
    QList<int> selTabs() const;   // tab count = size()
    void setSelTabs(const QList<int>& pixel);
    int selIndent() const;
    void setSelIndent(int pixel);
    int selHangingIndent() const;
    void setSelHangingIndent(int pixel);
    int selRightIndent() const;
    void setSelRightIndent(int pixel);
    // setSelTabs, setSelIndent and setSelHangingIndent one after the other,
    // in one pass over the paragraphs.
    void setSelAbsatz(const QList<int>& tabs, int einzug, int haengend);
    // What setSelAbsatz does to each paragraph's format.
    static std::function<void(QTextBlockFormat&)> absatzAenderung(const QList<int>& tabs, int einzug,
                                                                  int haengend);

    // ---- search
    // The 0-based position of the first match at or after `start`, or -1
    // (also for an empty search text and a start at or past the end). A match
    // is selected unless NoHighlight is given. A negative start throws.
    int find(const QString& suchtext, int start, FindOptions optionen = {});
    // The same from the selection start (the Windows box's find without a start).
    int find(const QString& suchtext, FindOptions optionen = {});

    // ---- rich text
    QByteArray textRTF() const;
    // The same, telling `fortschritt` how far it has come; none once it
    // answers false.
    std::optional<QByteArray> textRTF(const std::function<bool(qint64 erledigt, qint64 gesamt)>& fortschritt) const;
    // Data that is not RTF is taken as Windows-1252 plain text, as the
    // Windows box did. Caret to 0 afterwards.
    void setTextRTF(const QByteArray& rtf);
    // setTextRTF for a headless box, in steps: every few tens of kilobytes
    // weiter(bytes of `rtf` read, all its bytes) says whether to go on and
    // may let events run. On false the read ends at once, the box is left
    // empty, and the result is false. Data that is not RTF goes in as by
    // setTextAus(text, weiter), counted in characters.
    bool setTextRTF(const QByteArray& rtf, const std::function<bool(qint64 erledigt, qint64 gesamt)>& weiter);
    QByteArray selRTF() const;
    // Replaces the selection; the caret stands behind the inserted text.
    void setSelRTF(const QByteArray& rtf);
    // setTextRTF(quelle.textRTF()) and setSelRTF(quelle.selRTF()): the same
    // text and formats, character for character, handed from document to
    // document without the rich text between.
    void setTextAus(const RichBox& quelle);
    void setSelAus(const RichBox& quelle);
    // setTextAus for a headless box, in steps: after each paragraph
    // weiter(how far the copy has come in quelle's document, in the
    // document's own characters, a line end one) says whether to go on and
    // may let events run; `quelle` may change or go meanwhile, as what the
    // copy needs is taken before it begins. On false the copy ends at once,
    // the box holds what was copied so far, and the result is false.
    // With `angleichung`, the copy's formats change on the way as they would
    // by setSelZeichen and setSelAbsatz over the whole text afterwards (see
    // zeichenformatAus and absatzAenderung).
    bool setTextAus(const RichBox& quelle, const std::function<bool(int)>& weiter,
                    const rtf::Angleichung* angleichung = nullptr);
    // The same from a box that would hold `text` after setText(text) in a
    // fresh document with this box's font, without building that box: a
    // large text is neither put into a second document nor copied out of it.
    // `weiter` is asked (with 0) while the text is taken apart, before the
    // copy begins; on false there the box is left as it was.
    bool setTextAus(const QString& text, const std::function<bool(int)>& weiter,
                    const rtf::Angleichung* angleichung = nullptr);
    // setTextAus(quelle) for a headless box, but the copy is made only when
    // the box is next used: now the box takes what the copy needs (quelle's
    // text and formats, shared), a small part of making it. A copy nobody
    // reads (a restore copy replaced before it was needed) costs no more.
    // Not inside a batch.
    void vormerken(const RichBox& quelle);

    // Two headless boxes exchange their documents with text, formats, font
    // and selection, in constant time: a run can work in a box and put its
    // old content back should it be cancelled. Not inside a batch.
    void tauschen(RichBox& andere);
    // The box takes the document of a headless one with its text and
    // formats, in constant time, in place of copying it; the headless box
    // gets the box's old document, content and all. Each keeps its own
    // settings (font, undo, an edit's wrapping); the caret goes to 0 and
    // change() is emitted as for setText. A shown box's edit gets the new
    // document: whoever listens to the edit's document itself must follow
    // it. Not inside a batch.
    void uebernehmen(RichBox& kopflos);
    // Every paragraph's mark (the format of its paragraph end) as reading the
    // box's own rich text back would make it; the runs keep their formats,
    // which must already be as read. A box whose formats were built by hand
    // can then be handed over in place of a copy through the rich text.
    void absatzmarkenWieGelesen();
    // The same for a headless box, in steps: weiter(position in the
    // document) every few hundred paragraphs says whether to go on and may
    // let events run. On false it ends at once with the marks set only up
    // to there, and the result is false.
    bool absatzmarkenWieGelesen(const std::function<bool(int)>& weiter);

    // ---- files
    // Text: Windows-1252 bytes, every lone LF made CR LF. Rtf: must be RTF.
    // On failure the box is unchanged and `fehler` (when given) says why.
    bool loadFile(const QString& pfad, Format format = Format::Rtf, QString* fehler = nullptr);
    // Text: Windows-1252 bytes as text() holds them; a character Windows-1252
    // cannot hold refuses the save. The file is written to a temporary name and
    // renamed, so a failed save leaves the old file whole.
    bool saveFile(const QString& pfad, Format format = Format::Rtf,
                  QString* fehler = nullptr) const;

    // Every LF that does not follow a CR gets a CR in front; in linear time.
    static QString lfZuCrLf(const QString& text);

    // A batch of changes: while one stands, every change of the box goes into
    // one edit of the document, so a display lays its text out once, when the
    // batch ends, instead of after every change, and the edit's caret is put
    // in place once. change() is emitted once at the end when the text was
    // written meanwhile. Batches nest; the outermost one counts. No event loop
    // may run inside a batch: the user's typing would go unseen.
    class Stapel
    {
    public:
        explicit Stapel(RichBox& box);
        ~Stapel();
        Stapel(const Stapel&) = delete;
        Stapel& operator=(const Stapel&) = delete;

    private:
        QPointer<RichBox> m_box;
    };

signals:
    // The text was written: setText, setTextRTF, setSelText, setSelRTF,
    // loadFile, or the user's typing in the edit. Formats alone do not emit
    // it. Emitted after the change, synchronously (inside a batch: once, at
    // its end).
    void change();

private:
    class Intern;
    friend class Intern;

    void anschliessen();
    // The document, with a copy taken by vormerken() made first.
    QTextDocument* dok() const;
    void einloesen() const;
    // What a copy of the whole text needs, taken now (or the part vormerken()
    // took).
    std::shared_ptr<const rtf::Abzug> abzug() const;
    // Whether the kept text can stand for the document's characters in a copy.
    bool textFuerAbzug() const;
    void stapelBeginnen();
    void stapelBeenden();
    void textGeschrieben();
    void dokumentEinlesen(const std::function<void(QTextCursor&)>& lesen);
    void auswahlEinlesen(const std::function<void(QTextCursor&)>& lesen);
    void dokumentGeaendert(int position, int entfernt, int hinzugefuegt);
    void anzeigeBewegt();

    // Positions between our text and the document.
    int zuQt(int position, bool aufrunden) const;
    void strukturGeaendert(int qtAb = -1) const;
    int ausQt(int qtPosition) const;
    QPair<int, int> qtBereich() const;   // the selection, whole line ends included
    QTextCursor qtAuswahl() const;
    QTextCharFormat zeichenformatAn(int qtPosition) const;
    QTextCharFormat formatAmCursor(int qtPosition) const;
    void selektionAbgleichen() const;
    void selektionSetzen(int start, int laenge);
    void anzeigeNachfuehren();

    // The plain text as a gap buffer: the gap follows the replacements, so a
    // forward sweep moves each character behind it about once, however many
    // replacements it makes.
    class Textpuffer
    {
    public:
        void setzen(const QString& text);
        qsizetype size() const { return m_daten.size() - (m_lueckeEnde - m_lueckeAnfang); }
        QChar at(qsizetype i) const
        {
            return m_daten.at(i < m_lueckeAnfang ? i : i + (m_lueckeEnde - m_lueckeAnfang));
        }
        QString mid(qsizetype position, qsizetype laenge) const;
        // The first match at or after `ab`, or -1.
        qsizetype indexOf(QStringView suchtext, qsizetype ab, Qt::CaseSensitivity gross);
        // The whole text in one piece; kept until the next replacement.
        const QString& ganz();
        void ersetzen(qsizetype position, qsizetype laenge, QStringView neu);

    private:
        void lueckeVerschieben(qsizetype position);
        void lueckeMindestens(qsizetype laenge);

        QString m_daten;   // the text before the gap, the gap, the text behind it
        qsizetype m_lueckeAnfang = 0;
        qsizetype m_lueckeEnde = 0;
        bool m_ganzGegeben = false;   // ganz() was asked since the last replacement
    };

    Textpuffer& puffer() const;
    QString rohZuText(const QString& roh, int qtAnfang) const;
    QTextCharFormat formatFuerEinfuegen(int start, int laenge) const;
    void einfuegen(QTextCursor& cursor, const QString& text, QTextCharFormat format);
    void ersetzen(const QString& text);
    void zeichenformat(const QTextCharFormat& format);
    QTextCharFormat zeichenformatLesen() const;
    QTextBlockFormat absatzformatLesen() const;

    QTextDocument* m_dokument = nullptr;   // read through dok()
    QPointer<QTextEdit> m_anzeige;
    mutable std::shared_ptr<const rtf::Abzug> m_vorrat;   // the copy vormerken() left to make
    // The last copy taken of the box, handed out again while the text and
    // its formats stay as they were: a run makes the restore copy of the
    // display it formatted, and the next run starts from the same display.
    mutable std::shared_ptr<const rtf::Abzug> m_letzterAbzug;
    void abzugVergessen() const { m_letzterAbzug.reset(); }

    int m_intern = 0;                  // our own changes under way
    mutable Textpuffer m_text;
    mutable bool m_textGueltig = false;
    mutable int m_selStart = 0;
    mutable int m_selLength = 0;
    mutable bool m_anzeigeBewegt = false;   // the edit's cursor moved on its own
    // The block the last position fell in: a pass sweeps forward through the
    // text, so the next position is mostly in it or a few blocks on.
    mutable QTextBlock m_merkBlock;
    mutable int m_merkNummer = -1;
    mutable int m_merkQt = 0;
    std::optional<QTextCharFormat> m_einfuegeformat;

    int m_stapel = 0;                        // batches standing
    std::unique_ptr<QTextCursor> m_stapelCursor;   // holds the batch's edit
    bool m_stapelGeschrieben = false;        // the text changed in the batch
    bool m_stapelAnzeige = false;            // the edit's caret is to follow
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RichBox::FindOptions)
