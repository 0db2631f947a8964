#include "platform/richbox.h"

#include "platform/cp1252.h"
#include "platform/rtf.h"
#include "platform/sicherespeichern.h"

#include <QCoreApplication>
#include <QFile>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

namespace {

// The wordings of this file and their English form in lumora_en.ts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RichBox)
};

constexpr char16_t kZeilentrenner = 0x2028;   // holds a lone CR or LF (see rtf::kZeilenende)
constexpr char16_t kAbsatztrenner = 0x2029;   // QTextDocument's line end: our CR LF

RichBoxFehler ungueltigerWert()
{
    return RichBoxFehler(Text::tr("Ungültiger Eigenschaftswert"));
}

// Characters QTextDocument would take for structure rather than text.
QString bereinigt(const QString& text)
{
    const auto besonders = [](QChar c) {
        return c.unicode() == kAbsatztrenner || c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1;
    };
    // Qt's own search runs fast over a large text.
    const QStringView ansicht(text);
    if (!ansicht.contains(QChar(kAbsatztrenner)) && !ansicht.contains(QChar(0xFDD0)) && !ansicht.contains(QChar(0xFDD1)))
        return text;
    QString r;
    r.reserve(text.size() + 16);
    for (QChar c : text) {
        if (c.unicode() == kAbsatztrenner)
            r += QLatin1String("\r\n");
        else if (besonders(c))
            r += QChar::ReplacementCharacter;
        else
            r += c;
    }
    return r;
}

// Whether `text` holds a CR or LF that is not part of a CR LF.
bool hatEinzelneZeilenenden(const QString& text)
{
    const QChar* p = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] == QLatin1Char('\n'))
            return true;   // a CR LF's LF is stepped over below
        if (p[i] == QLatin1Char('\r')) {
            if (i + 1 == n || p[i + 1] != QLatin1Char('\n'))
                return true;
            ++i;
        }
    }
    return false;
}

bool istWortzeichen(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

} // namespace

RichBoxFehler::RichBoxFehler(const QString& text) : std::runtime_error(text.toStdString()) {}

QString RichBoxFehler::text() const
{
    return QString::fromStdString(what());
}

// Marks changes of the document that the box makes itself, so that its
// handlers of the document's and the edit's signals leave them alone.
class RichBox::Intern
{
public:
    // Whatever the box does to its document may change what a copy holds.
    explicit Intern(const RichBox* box) : m_box(const_cast<RichBox*>(box))
    {
        ++m_box->m_intern;
        m_box->abzugVergessen();
    }
    ~Intern() { --m_box->m_intern; }
    Intern(const Intern&) = delete;
    Intern& operator=(const Intern&) = delete;

private:
    RichBox* m_box;
};

namespace {

// Changes of the document as one edit: QTextCursor then skips its layout work
// on every move (which would cost more than the change itself), and a visible
// edit lays out once, at the end. Declared after the Intern guard, so that the
// document reports the change while the guard still stands.
class Bearbeitung
{
public:
    explicit Bearbeitung(QTextDocument* dokument) : m_cursor(dokument) { m_cursor.beginEditBlock(); }
    ~Bearbeitung() { m_cursor.endEditBlock(); }
    Bearbeitung(const Bearbeitung&) = delete;
    Bearbeitung& operator=(const Bearbeitung&) = delete;

private:
    QTextCursor m_cursor;
};

// Inside the edit that filled `dokument` afresh: the new text went in at the
// edit's caret, which it pushed along to the text's end. Moved from there,
// the edit would lay out the whole text to repaint where the caret stood,
// however little of it the new caret needs. Inside the edit the document is
// not laid out, so the caret goes to the start at no cost; where it belongs
// it goes once the edit is done.
void anzeigemarkeVorn(QTextEdit* anzeige, QTextDocument* dokument)
{
    if (anzeige)
        anzeige->setTextCursor(QTextCursor(dokument));
}

} // namespace

RichBox::RichBox(QObject* parent)
    : QObject(parent), m_dokument(new QTextDocument(this))
{
    m_dokument->setUndoRedoEnabled(false);
    anschliessen();
}

RichBox::RichBox(QTextEdit* anzeige, QObject* parent)
    : QObject(parent ? parent : anzeige), m_dokument(anzeige->document()), m_anzeige(anzeige)
{
    anzeige->setAcceptRichText(false);
    anschliessen();
    connect(anzeige, &QTextEdit::cursorPositionChanged, this, &RichBox::anzeigeBewegt);
    connect(anzeige, &QTextEdit::selectionChanged, this, &RichBox::anzeigeBewegt);
    m_anzeigeBewegt = true;   // take over the edit's selection
}

RichBox::~RichBox() = default;

void RichBox::tauschen(RichBox& andere)
{
    Q_ASSERT(!m_anzeige && !andere.m_anzeige && m_stapel == 0 && andere.m_stapel == 0);
    if (&andere == this)
        return;
    m_dokument->disconnect(this);
    andere.m_dokument->disconnect(&andere);
    abzugVergessen();
    andere.abzugVergessen();
    std::swap(m_dokument, andere.m_dokument);
    m_dokument->setParent(this);
    andere.m_dokument->setParent(&andere);
    std::swap(m_text, andere.m_text);
    std::swap(m_textGueltig, andere.m_textGueltig);
    std::swap(m_selStart, andere.m_selStart);
    std::swap(m_selLength, andere.m_selLength);
    std::swap(m_einfuegeformat, andere.m_einfuegeformat);
    std::swap(m_vorrat, andere.m_vorrat);
    for (RichBox* box : {this, &andere}) {
        box->strukturGeaendert();
        box->anschliessen();
    }
}

void RichBox::absatzmarkenWieGelesen()
{
    Intern intern(this);
    rtf::absatzmarkenWieGelesen(*dok());
}

bool RichBox::absatzmarkenWieGelesen(const std::function<bool(int)>& weiter)
{
    Q_ASSERT(!m_anzeige);
    Intern intern(this);
    return rtf::absatzmarkenWieGelesen(*dok(), weiter);
}

void RichBox::uebernehmen(RichBox& kopflos)
{
    Q_ASSERT(!kopflos.m_anzeige && m_stapel == 0 && kopflos.m_stapel == 0);
    if (&kopflos == this)
        return;
    selektionAbgleichen();
    QTextDocument* alt = m_dokument;
    QTextDocument* neu = kopflos.dok();
    const QFont kopfschrift = neu->defaultFont();
    // The display's settings stay with the display.
    neu->setDefaultFont(alt->defaultFont());
    neu->setDocumentMargin(alt->documentMargin());
    neu->setIndentWidth(alt->indentWidth());
    neu->setUseDesignMetrics(alt->useDesignMetrics());
    neu->setDefaultTextOption(alt->defaultTextOption());
    neu->setTextWidth(alt->textWidth());
    neu->clearUndoRedoStacks();
    neu->setUndoRedoEnabled(alt->isUndoRedoEnabled());
    alt->setUndoRedoEnabled(false);
    alt->setDefaultFont(kopfschrift);
    alt->disconnect(this);
    neu->disconnect(&kopflos);
    kopflos.abzugVergessen();
    {
        Intern intern(this);
        // The edit owns its first document and would delete it on the change.
        QObject* eigner = m_anzeige ? alt->parent() : this;
        alt->setParent(&kopflos);
        neu->setParent(eigner);
        if (m_anzeige) {
            m_anzeige->setDocument(neu);
            // The new text shows from its start, as a box filled afresh
            // shows it: the edit would keep the old text's scrolling.
            m_anzeige->verticalScrollBar()->setValue(0);
            m_anzeige->horizontalScrollBar()->setValue(0);
        }
    }
    m_dokument = neu;
    kopflos.m_dokument = alt;
    std::swap(m_text, kopflos.m_text);
    std::swap(m_textGueltig, kopflos.m_textGueltig);
    kopflos.m_selStart = kopflos.m_selLength = 0;
    kopflos.m_einfuegeformat.reset();
    for (RichBox* box : {this, &kopflos}) {
        box->strukturGeaendert();
        box->anschliessen();
    }
    selektionSetzen(0, 0);
    textGeschrieben();
}

// ---------------------------------------------------------------- batches

RichBox::Stapel::Stapel(RichBox& box) : m_box(&box)
{
    box.stapelBeginnen();
}

RichBox::Stapel::~Stapel()
{
    if (m_box)
        m_box->stapelBeenden();
}

void RichBox::stapelBeginnen()
{
    if (m_stapel++ > 0)
        return;
    // Our own changes to the end: the document reports the whole batch as one
    // change when its edit ends.
    ++m_intern;
    abzugVergessen();
    m_stapelCursor = std::make_unique<QTextCursor>(dok());
    m_stapelCursor->beginEditBlock();
}

void RichBox::stapelBeenden()
{
    if (--m_stapel > 0)
        return;
    m_stapelCursor->endEditBlock();
    m_stapelCursor.reset();
    --m_intern;
    if (std::exchange(m_stapelAnzeige, false))
        anzeigeNachfuehren();
    if (std::exchange(m_stapelGeschrieben, false))
        emit change();
}

void RichBox::textGeschrieben()
{
    if (m_stapel > 0)
        m_stapelGeschrieben = true;
    else
        emit change();
}

void RichBox::anschliessen()
{
    connect(m_dokument, &QTextDocument::contentsChange, this, &RichBox::dokumentGeaendert);
    // Should the edit go before the box, the box carries on, empty, rather
    // than work on a document that is gone.
    connect(m_dokument, &QObject::destroyed, this, [this] {
        abzugVergessen();
        m_dokument = new QTextDocument(this);
        m_dokument->setUndoRedoEnabled(false);
        m_textGueltig = false;
        strukturGeaendert();
        m_selStart = m_selLength = 0;
        anschliessen();
    });
}

QTextDocument* RichBox::dokument() const
{
    return dok();
}

QTextDocument* RichBox::dok() const
{
    if (m_vorrat)
        einloesen();
    return m_dokument;
}

void RichBox::einloesen() const
{
    const std::shared_ptr<const rtf::Abzug> abzug = std::exchange(m_vorrat, nullptr);
    Intern intern(this);
    Bearbeitung bearbeitung(m_dokument);
    QTextCursor cursor(m_dokument);
    rtf::uebertragen(*abzug, cursor, rtf::Ziel::Dokument);
    strukturGeaendert();
}

void RichBox::vormerken(const RichBox& quelle)
{
    Q_ASSERT(!m_anzeige && m_stapel == 0);
    if (&quelle == this)
        return;
    auto abzug = quelle.abzug();
    abzugVergessen();
    // A fresh document takes the copy when it is made.
    const QFont schrift = m_dokument->defaultFont();
    m_dokument->disconnect(this);
    delete m_dokument;
    m_dokument = new QTextDocument(this);
    m_dokument->setUndoRedoEnabled(false);
    m_dokument->setDefaultFont(schrift);
    anschliessen();
    m_vorrat = std::move(abzug);
    m_textGueltig = false;
    strukturGeaendert();
    m_selStart = m_selLength = 0;
    m_einfuegeformat.reset();
    textGeschrieben();
}

QTextEdit* RichBox::anzeige() const
{
    return m_anzeige;
}

void RichBox::dokumentGeaendert(int, int, int)
{
    abzugVergessen();
    if (m_intern)
        return;
    // The user typed, pasted or undid something in the edit.
    m_textGueltig = false;
    strukturGeaendert();
    m_anzeigeBewegt = true;
    m_einfuegeformat.reset();
    emit change();   // the user's, never inside a batch
}

void RichBox::anzeigeBewegt()
{
    if (m_intern)
        return;
    m_anzeigeBewegt = true;
    m_einfuegeformat.reset();
}

QFont RichBox::font() const
{
    return m_dokument->defaultFont();
}

void RichBox::setFont(const QFont& font)
{
    Intern intern(this);
    if (m_anzeige)
        m_anzeige->setFont(font);
    m_dokument->setDefaultFont(font);
}

// ---------------------------------------------------------------- positions

int RichBox::length() const
{
    // The kept text knows it at once; the document adds up its pieces.
    if (m_textGueltig)
        return int(m_text.size());
    // Every paragraph separator but the document's last stands for CR LF.
    return dok()->characterCount() - 1 + dok()->blockCount() - 1;
}

int RichBox::ausQt(int qt) const
{
    qt = std::clamp(qt, 0, dok()->characterCount() - 1);
    return qt + dok()->findBlock(qt).blockNumber();
}

void RichBox::strukturGeaendert(int qtAb) const
{
    if (qtAb < 0) {
        m_merkNummer = -1;
        return;
    }
    // The blocks before the change kept their places and numbers: the next
    // position, mostly a little behind the change, is found from the block the
    // change began in rather than by a search over all blocks.
    m_merkBlock = dok()->findBlock(qtAb);
    m_merkNummer = m_merkBlock.isValid() ? m_merkBlock.blockNumber() : -1;
    m_merkQt = m_merkBlock.position();
}

int RichBox::zuQt(int position, bool aufrunden) const
{
    position = std::clamp(position, 0, length());
    // Block b starts at our position b.position() + b (one LF per line before it).
    QTextBlock block;
    int nummer = -1;
    int qtAnfang = 0;
    if (m_merkNummer >= 0 && position >= m_merkQt + m_merkNummer) {
        block = m_merkBlock;
        nummer = m_merkNummer;
        qtAnfang = m_merkQt;
        for (int schritt = 0; block.isValid() && schritt < 64; ++schritt) {
            if (position - (qtAnfang + nummer) <= block.length() || !block.next().isValid())
                break;
            qtAnfang += block.length();
            block = block.next();
            ++nummer;
        }
        if (!block.isValid() || position - (qtAnfang + nummer) > block.length())
            nummer = -1;
    }
    if (nummer < 0) {
        int unten = 0;
        int oben = dok()->blockCount() - 1;
        while (unten < oben) {
            const int mitte = unten + (oben - unten + 1) / 2;
            if (dok()->findBlockByNumber(mitte).position() + mitte <= position)
                unten = mitte;
            else
                oben = mitte - 1;
        }
        block = dok()->findBlockByNumber(unten);
        nummer = unten;
        qtAnfang = block.position();
    }
    m_merkBlock = block;
    m_merkNummer = nummer;
    m_merkQt = qtAnfang;

    const int imBlock = position - (qtAnfang + nummer);
    const int textlaenge = block.length() - 1;
    if (imBlock <= textlaenge)
        return qtAnfang + imBlock;
    // Between the CR and the LF of a line end.
    return qtAnfang + textlaenge + (aufrunden ? 1 : 0);
}

QPair<int, int> RichBox::qtBereich() const
{
    return {zuQt(m_selStart, false), zuQt(m_selStart + m_selLength, true)};
}

QTextCursor RichBox::qtAuswahl() const
{
    const auto [von, bis] = qtBereich();
    QTextCursor cursor(dok());
    cursor.setPosition(von);
    cursor.setPosition(bis, QTextCursor::KeepAnchor);
    return cursor;
}

QTextCharFormat RichBox::zeichenformatAn(int qt) const
{
    const QTextBlock block = dok()->findBlock(qt);
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.contains(qt))
            return fragment.charFormat();
    }
    return block.charFormat();   // the paragraph's end
}

QTextCharFormat RichBox::formatAmCursor(int qt) const
{
    // As QTextCursor::charFormat(): the character before, at the start of a
    // paragraph the one after.
    const QTextBlock block = dok()->findBlock(qt);
    if (qt > block.position())
        return zeichenformatAn(qt - 1);
    return zeichenformatAn(qt);
}

void RichBox::selektionAbgleichen() const
{
    if (!m_anzeigeBewegt)
        return;
    m_anzeigeBewegt = false;
    if (m_anzeige) {
        const QTextCursor cursor = m_anzeige->textCursor();
        m_selStart = ausQt(cursor.selectionStart());
        m_selLength = ausQt(cursor.selectionEnd()) - m_selStart;
    }
    const int n = length();
    m_selStart = std::clamp(m_selStart, 0, n);
    m_selLength = std::clamp(m_selLength, 0, n - m_selStart);
}

void RichBox::selektionSetzen(int start, int laenge)
{
    m_selStart = start;
    m_selLength = laenge;
    m_anzeigeBewegt = false;
    m_einfuegeformat.reset();
    anzeigeNachfuehren();
}

void RichBox::anzeigeNachfuehren()
{
    if (!m_anzeige)
        return;
    if (m_stapel > 0) {
        // Putting the edit's caret makes it lay out up to the caret.
        m_stapelAnzeige = true;
        return;
    }
    Intern intern(this);
    QTextCursor cursor = qtAuswahl();
    if (m_einfuegeformat && m_selLength == 0)
        cursor.mergeCharFormat(*m_einfuegeformat);   // the edit types with it
    m_anzeige->setTextCursor(cursor);
}

// ---------------------------------------------------------------- the kept text

void RichBox::Textpuffer::setzen(const QString& text)
{
    m_daten = text;
    m_lueckeAnfang = m_lueckeEnde = text.size();
    m_ganzGegeben = false;
}

QString RichBox::Textpuffer::mid(qsizetype position, qsizetype laenge) const
{
    const qsizetype luecke = m_lueckeEnde - m_lueckeAnfang;
    if (position + laenge <= m_lueckeAnfang)
        return m_daten.mid(position, laenge);
    if (position >= m_lueckeAnfang)
        return m_daten.mid(position + luecke, laenge);
    const qsizetype vorn = m_lueckeAnfang - position;
    QString teil;
    teil.reserve(laenge);
    teil.append(m_daten.constData() + position, vorn);
    teil.append(m_daten.constData() + m_lueckeEnde, laenge - vorn);
    return teil;
}

void RichBox::Textpuffer::lueckeVerschieben(qsizetype position)
{
    if (position == m_lueckeAnfang)
        return;
    QChar* d = m_daten.data();
    if (position < m_lueckeAnfang) {
        const qsizetype stueck = m_lueckeAnfang - position;
        std::memmove(d + m_lueckeEnde - stueck, d + position, size_t(stueck) * sizeof(QChar));
        m_lueckeAnfang -= stueck;
        m_lueckeEnde -= stueck;
    } else {
        const qsizetype stueck = position - m_lueckeAnfang;
        std::memmove(d + m_lueckeAnfang, d + m_lueckeEnde, size_t(stueck) * sizeof(QChar));
        m_lueckeAnfang += stueck;
        m_lueckeEnde += stueck;
    }
}

void RichBox::Textpuffer::lueckeMindestens(qsizetype laenge)
{
    const qsizetype luecke = m_lueckeEnde - m_lueckeAnfang;
    if (luecke >= laenge)
        return;   // data() copies a text still shared with a caller before writing
    // Grown by a share of the text, so that growing stays rare however many
    // characters a pass puts in.
    const qsizetype alt = m_daten.size();
    const qsizetype mehr = laenge - luecke + std::max<qsizetype>(1024, alt / 8);
    const qsizetype hinten = alt - m_lueckeEnde;
    if (m_daten.isDetached() && m_daten.capacity() >= alt + mehr) {
        m_daten.resize(alt + mehr);
        QChar* d = m_daten.data();
        std::memmove(d + m_lueckeEnde + mehr, d + m_lueckeEnde, size_t(hinten) * sizeof(QChar));
    } else {
        // Shared with a text() or setText() caller, or too small: one copy
        // into a new buffer puts both parts in their places.
        QString neu(alt + mehr, Qt::Uninitialized);
        QChar* d = neu.data();
        std::copy_n(m_daten.constData(), m_lueckeAnfang, d);
        std::copy_n(m_daten.constData() + m_lueckeEnde, hinten, d + m_lueckeEnde + mehr);
        m_daten.swap(neu);
    }
    m_lueckeEnde += mehr;
}

const QString& RichBox::Textpuffer::ganz()
{
    if (m_lueckeAnfang != m_lueckeEnde) {
        lueckeVerschieben(size());
        m_daten.resize(m_lueckeAnfang);   // keeps the memory for the next gap
        m_lueckeEnde = m_lueckeAnfang;
    }
    m_ganzGegeben = true;
    return m_daten;
}

void RichBox::Textpuffer::ersetzen(qsizetype position, qsizetype laenge, QStringView neu)
{
    if (m_ganzGegeben && m_lueckeAnfang == m_lueckeEnde) {
        // The caller reads the whole text between replacements: it stays in
        // one piece, or each text() would move the gap back to the end.
        m_daten.replace(position, laenge, neu.data(), neu.size());
        m_lueckeAnfang = m_lueckeEnde = m_daten.size();
    } else {
        lueckeMindestens(neu.size() - laenge);
        lueckeVerschieben(position);
        m_lueckeEnde += laenge;
        std::copy(neu.begin(), neu.end(), m_daten.data() + m_lueckeAnfang);
        m_lueckeAnfang += neu.size();
    }
    m_ganzGegeben = false;
}

qsizetype RichBox::Textpuffer::indexOf(QStringView suchtext, qsizetype ab, Qt::CaseSensitivity gross)
{
    const qsizetype n = size();
    const qsizetype m = suchtext.size();
    if (m == 0 || ab < 0 || ab + m > n)
        return -1;
    if (m_lueckeAnfang == m_lueckeEnde)
        return QStringView(m_daten).indexOf(suchtext, ab, gross);
    // A case-blind search reads a surrogate pair as one character: never
    // start the text behind the gap in the middle of one.
    if (m_lueckeAnfang > 0 && m_lueckeEnde < m_daten.size()
        && m_daten.at(m_lueckeAnfang - 1).isHighSurrogate() && m_daten.at(m_lueckeEnde).isLowSurrogate())
        lueckeVerschieben(m_lueckeAnfang - 1);
    const QStringView hinten(m_daten.constData() + m_lueckeEnde, m_daten.size() - m_lueckeEnde);
    if (ab >= m_lueckeAnfang) {
        const qsizetype p = hinten.indexOf(suchtext, ab - m_lueckeAnfang, gross);
        return p < 0 ? -1 : m_lueckeAnfang + p;
    }
    // Before the gap, then across it, then behind it: the first match found
    // is the first in the text.
    qsizetype p = QStringView(m_daten.constData(), m_lueckeAnfang).indexOf(suchtext, ab, gross);
    if (p >= 0)
        return p;
    const qsizetype von = std::max(ab, m_lueckeAnfang - m + 1);
    const qsizetype bis = std::min(n, m_lueckeAnfang + m - 1);
    if (bis - von >= m) {
        // One character more in front, so that a pair there reads as one.
        const qsizetype davor = von > 0 ? 1 : 0;
        p = mid(von - davor, bis - von + davor).indexOf(suchtext, davor, gross);
        if (p >= 0)
            return von - davor + p;
    }
    p = hinten.indexOf(suchtext, 0, gross);
    return p < 0 ? -1 : m_lueckeAnfang + p;
}

// ---------------------------------------------------------------- text

RichBox::Textpuffer& RichBox::puffer() const
{
    if (!m_textGueltig) {
        m_text.setzen(rohZuText(dok()->toRawText(), 0));
        m_textGueltig = true;
    }
    return m_text;
}

QString RichBox::rohZuText(const QString& roh, int qtAnfang) const
{
    QString text;
    text.reserve(roh.size() + roh.count(QChar(kAbsatztrenner)));
    const QChar* p = roh.constData();
    const qsizetype n = roh.size();
    qsizetype stueck = 0;   // start of the characters not yet copied
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c != kAbsatztrenner && c != kZeilentrenner)
            continue;
        text.append(p + stueck, i - stueck);
        stueck = i + 1;
        if (c == kAbsatztrenner) {
            text += QLatin1String("\r\n");
        } else {
            const int art = zeichenformatAn(qtAnfang + int(i)).intProperty(rtf::kZeilenende);
            text += art == '\r' ? QChar(u'\r') : art == '\n' ? QChar(u'\n') : QChar(c);
        }
    }
    text.append(p + stueck, n - stueck);
    return text;
}

QString RichBox::text() const
{
    return puffer().ganz();
}

QChar RichBox::zeichen(int position) const
{
    const Textpuffer& text = puffer();
    if (position < 0 || position >= text.size())
        return QChar();
    return text.at(position);
}

QString RichBox::ausschnitt(int position, int laenge) const
{
    const Textpuffer& text = puffer();
    const qsizetype n = text.size();
    qsizetype p = position;
    qsizetype l = laenge;
    // The cuts QString::mid makes.
    if (p > n)
        return QString();
    if (p < 0) {
        if (l < 0 || l + p >= n) {
            l = n;
        } else if (l + p <= 0) {
            return QString();
        } else {
            l += p;
        }
        p = 0;
    } else if (l < 0 || l > n - p) {
        l = n - p;
    }
    return text.mid(p, l);
}

QTextCharFormat RichBox::formatFuerEinfuegen(int start, int laenge) const
{
    const int qt = zuQt(start, false);
    QTextCharFormat format;
    if (laenge > 0) {
        format = zeichenformatAn(qt);   // the first replaced character
    } else {
        format = formatAmCursor(qt);
        if (m_einfuegeformat)
            format.merge(*m_einfuegeformat);
    }
    format.clearProperty(rtf::kZeilenende);
    return format;
}

void RichBox::einfuegen(QTextCursor& cursor, const QString& text, QTextCharFormat format)
{
    format.clearProperty(rtf::kZeilenende);
    // QTextCursor makes CR LF one paragraph separator, as it should be; a
    // lone CR or LF becomes a line separator that remembers which it was.
    // Most texts hold none and go in as they are, without a copy.
    if (!hatEinzelneZeilenenden(text)) {
        cursor.insertText(text, format);
        return;
    }
    // Otherwise one character for each of the document's: CR LF as LF, so
    // that the places of the lone ones are the document's positions.
    QString dokumenttext;
    dokumenttext.reserve(text.size());
    QList<QPair<int, char>> einzelne;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            dokumenttext += QLatin1Char('\n');
            ++i;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            einzelne.append({int(dokumenttext.size()), c.toLatin1()});
            dokumenttext += QChar(kZeilentrenner);
        } else {
            dokumenttext += c;
        }
    }
    const int anfang = cursor.selectionStart();
    cursor.insertText(dokumenttext, format);
    for (const auto& [stelle, art] : einzelne) {
        QTextCursor zeichen(dok());
        zeichen.setPosition(anfang + stelle);
        zeichen.setPosition(anfang + stelle + 1, QTextCursor::KeepAnchor);
        QTextCharFormat markiert;
        markiert.setProperty(rtf::kZeilenende, int(art));
        zeichen.mergeCharFormat(markiert);
    }
}

void RichBox::setText(const QString& text)
{
    selektionAbgleichen();
    const QString neu = bereinigt(text);
    const QTextCharFormat format = formatFuerEinfuegen(0, length());
    {
        Intern intern(this);
        {
            Bearbeitung bearbeitung(dok());
            // The document starts afresh, as setPlainText does it, rather than
            // taking the old text out piece by piece; the paragraph keeps the
            // formats replacing everything would leave it: the last
            // paragraph's format and the first paragraph's mark.
            const QTextBlockFormat absatz = dok()->lastBlock().blockFormat();
            const QTextCharFormat marke = dok()->begin().charFormat();
            dok()->clear();
            QTextCursor cursor(dok());
            cursor.setBlockFormat(absatz);
            cursor.setBlockCharFormat(marke);
            einfuegen(cursor, neu, format);
            anzeigemarkeVorn(m_anzeige, dok());
        }
        strukturGeaendert();
        if (m_anzeige)
            dok()->clearUndoRedoStacks();
    }
    m_text.setzen(neu);
    m_textGueltig = true;
    selektionSetzen(0, 0);
    textGeschrieben();
}

// ---------------------------------------------------------------- selection

int RichBox::selStart() const
{
    selektionAbgleichen();
    return m_selStart;
}

void RichBox::setSelStart(int start)
{
    if (start < 0)
        throw ungueltigerWert();
    selektionAbgleichen();
    selektionSetzen(std::min(start, length()), 0);
}

int RichBox::selLength() const
{
    selektionAbgleichen();
    return m_selLength;
}

void RichBox::setSelLength(int laenge)
{
    if (laenge < 0)
        throw ungueltigerWert();
    selektionAbgleichen();
    selektionSetzen(m_selStart, std::min(laenge, length() - m_selStart));
}

QString RichBox::selText() const
{
    selektionAbgleichen();
    return puffer().mid(m_selStart, m_selLength);
}

namespace {

// The part of the text to take out of the document for replacing [start, ende):
// a line end is never split inside the document, so a CR just before the
// selection and an LF just behind it go out too and are put back as text.
struct Ersetzbereich
{
    int start;
    int ende;
    QString vorn;
    QString hinten;
};

template <typename Text>
Ersetzbereich ersetzbereich(const Text& text, int start, int ende)
{
    Ersetzbereich b{start, ende, QString(), QString()};
    if (b.start > 0 && text.at(b.start - 1) == QLatin1Char('\r')) {
        --b.start;
        b.vorn = QStringLiteral("\r");
    }
    if (b.ende < text.size() && text.at(b.ende) == QLatin1Char('\n')) {
        ++b.ende;
        b.hinten = QStringLiteral("\n");
    }
    return b;
}

} // namespace

void RichBox::setSelText(const QString& text)
{
    ersetzen(bereinigt(text));
}

void RichBox::ersetzen(const QString& neu)
{
    selektionAbgleichen();
    const int start = m_selStart;
    const int ende = m_selStart + m_selLength;
    const QTextCharFormat format = formatFuerEinfuegen(start, m_selLength);
    const Ersetzbereich b = ersetzbereich(puffer(), start, ende);
    const int qtAnfang = zuQt(b.start, false);
    {
        Intern intern(this);
        Bearbeitung bearbeitung(dok());
        QTextCursor cursor(dok());
        cursor.setPosition(qtAnfang);
        cursor.setPosition(zuQt(b.ende, true), QTextCursor::KeepAnchor);
        einfuegen(cursor, b.vorn + neu + b.hinten, format);
    }
    strukturGeaendert(qtAnfang);
    m_text.ersetzen(start, ende - start, neu);
    selektionSetzen(start + int(neu.size()), 0);
    textGeschrieben();
}

// ---------------------------------------------------------------- character formats

void RichBox::zeichenformat(const QTextCharFormat& format)
{
    selektionAbgleichen();
    if (m_selLength == 0) {
        if (!m_einfuegeformat)
            m_einfuegeformat = QTextCharFormat();
        m_einfuegeformat->merge(format);
        anzeigeNachfuehren();
        return;
    }
    Intern intern(this);
    Bearbeitung bearbeitung(dok());
    qtAuswahl().mergeCharFormat(format);
}

QTextCharFormat RichBox::zeichenformatLesen() const
{
    selektionAbgleichen();
    return formatFuerEinfuegen(m_selStart, m_selLength);
}

bool RichBox::selEinFormat() const
{
    selektionAbgleichen();
    if (m_selLength == 0)
        return true;
    const int anfang = zuQt(m_selStart, false);
    const int ende = zuQt(m_selStart + m_selLength, false);
    const QTextBlock block = dok()->findBlock(anfang);
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.contains(anfang))
            return fragment.position() + fragment.length() >= ende;
    }
    return false;
}

QColor RichBox::selColor() const
{
    const QTextCharFormat f = zeichenformatLesen();
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        return f.foreground().color();
    return QColor(Qt::black);
}

QList<RichBox::Farblauf> RichBox::farblaeufe() const
{
    QList<Farblauf> laeufe;
    for (QTextBlock block = dok()->begin(); block.isValid(); block = block.next()) {
        // Each earlier line end is one character in the document, two here.
        const int versatz = block.blockNumber();
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat f = fragment.charFormat();
            if (!f.hasProperty(QTextFormat::ForegroundBrush) || f.foreground().style() == Qt::NoBrush)
                continue;
            const int farbe = static_cast<int>(f.foreground().color().rgb() & 0xFFFFFFu);
            if (farbe == 0)
                continue;
            const int anfang = fragment.position() + versatz;
            if (!laeufe.isEmpty() && laeufe.last().farbe == farbe
                && laeufe.last().anfang + laeufe.last().laenge == anfang)
                laeufe.last().laenge += fragment.length();
            else
                laeufe.append({anfang, fragment.length(), farbe});
        }
    }
    return laeufe;
}

void RichBox::setSelColor(const QColor& farbe)
{
    QTextCharFormat f;
    f.setForeground(farbe);
    zeichenformat(f);
}

bool RichBox::selBold() const
{
    const QTextCharFormat f = zeichenformatLesen();
    return f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() >= QFont::DemiBold : font().bold();
}

void RichBox::setSelBold(bool an)
{
    QTextCharFormat f;
    f.setFontWeight(an ? QFont::Bold : QFont::Normal);
    zeichenformat(f);
}

bool RichBox::selItalic() const
{
    const QTextCharFormat f = zeichenformatLesen();
    return f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : font().italic();
}

void RichBox::setSelItalic(bool an)
{
    QTextCharFormat f;
    f.setFontItalic(an);
    zeichenformat(f);
}

bool RichBox::selStrikeThru() const
{
    const QTextCharFormat f = zeichenformatLesen();
    return f.hasProperty(QTextFormat::FontStrikeOut) ? f.fontStrikeOut() : font().strikeOut();
}

void RichBox::setSelStrikeThru(bool an)
{
    QTextCharFormat f;
    f.setFontStrikeOut(an);
    zeichenformat(f);
}

QString RichBox::selFontName() const
{
    const QStringList familien =
        zeichenformatLesen().property(QTextFormat::FontFamilies).toStringList();
    return familien.isEmpty() || familien.first().isEmpty() ? font().family() : familien.first();
}

namespace {

// A symbol font carries the symbol charset, as its runs come back from the
// rich text: a run put into it stays the same when the text is written and
// read again.
void schriftSetzen(QTextCharFormat& f, const QString& name)
{
    f.setFontFamilies(QStringList{name});
    if (rtf::istSymbolschrift(name))
        f.setProperty(rtf::kZeichensatz, 2);
}

} // namespace

void RichBox::setSelFontName(const QString& name)
{
    QTextCharFormat f;
    schriftSetzen(f, name);
    zeichenformat(f);
}

qreal RichBox::selFontSize() const
{
    const QTextCharFormat f = zeichenformatLesen();
    if (f.hasProperty(QTextFormat::FontPointSize))
        return f.fontPointSize();
    return font().pointSizeF();
}

void RichBox::setSelFontSize(qreal punkte)
{
    if (!punkteGueltig(punkte))
        throw ungueltigerWert();
    QTextCharFormat f;
    f.setFontPointSize(punkte);
    zeichenformat(f);
}

bool RichBox::punkteGueltig(qreal punkte)
{
    // The rich-edit control's range.
    return punkte > 0 && punkte <= 1638;
}

QTextCharFormat RichBox::zeichenformatAus(const Zeichenwerte& werte)
{
    QTextCharFormat f;
    if (werte.bold)
        f.setFontWeight(*werte.bold ? QFont::Bold : QFont::Normal);
    if (werte.italic)
        f.setFontItalic(*werte.italic);
    if (werte.punkte)
        f.setFontPointSize(*werte.punkte);
    if (werte.schrift)
        schriftSetzen(f, *werte.schrift);
    if (werte.farbe)
        f.setForeground(*werte.farbe);
    return f;
}

void RichBox::setSelZeichen(const Zeichenwerte& werte)
{
    if (werte.punkte && !punkteGueltig(*werte.punkte)) {
        // As the single setters: what comes before the size is set.
        const QTextCharFormat f = zeichenformatAus({.bold = werte.bold, .italic = werte.italic});
        if (!f.properties().isEmpty())
            zeichenformat(f);
        throw ungueltigerWert();
    }
    zeichenformat(zeichenformatAus(werte));
}

// ---------------------------------------------------------------- paragraph formats

namespace {

void absaetzeAendern(QTextDocument* dokument, QPair<int, int> bereich,
                     const std::function<void(QTextBlockFormat&)>& aendern)
{
    Bearbeitung bearbeitung(dokument);
    int ende = bereich.second;
    // A selection that ends at the start of a paragraph does not reach into it.
    if (ende > bereich.first && dokument->findBlock(ende).position() == ende)
        --ende;
    // Paragraphs in a row that share a format are changed at once: after a
    // plain text every paragraph of a large key has the same.
    QTextBlock b = dokument->findBlock(bereich.first);
    while (b.isValid() && b.position() <= ende) {
        QTextBlock letzter = b;
        for (QTextBlock n = b.next();
             n.isValid() && n.position() <= ende && n.blockFormatIndex() == b.blockFormatIndex(); n = n.next())
            letzter = n;
        QTextBlockFormat f = b.blockFormat();
        aendern(f);
        QTextCursor cursor(b);
        cursor.setPosition(letzter.position(), QTextCursor::KeepAnchor);
        cursor.setBlockFormat(f);
        b = letzter.next();
    }
}

} // namespace

QTextBlockFormat RichBox::absatzformatLesen() const
{
    selektionAbgleichen();
    return dok()->findBlock(zuQt(m_selStart, false)).blockFormat();
}

QList<int> RichBox::selTabs() const
{
    QList<int> pixel;
    for (const QTextOption::Tab& tab : absatzformatLesen().tabPositions())
        pixel.append(qRound(tab.position));
    return pixel;
}

namespace {

QList<QTextOption::Tab> tabstopps(const QList<int>& pixel)
{
    QList<QTextOption::Tab> tabs;
    for (int p : pixel)
        tabs.append(QTextOption::Tab(p, QTextOption::LeftTab));
    return tabs;
}

void einzugSetzen(QTextBlockFormat& f, int pixel)
{
    const qreal haengend = -f.textIndent();
    f.setLeftMargin(pixel + haengend);
}

void haengendSetzen(QTextBlockFormat& f, int pixel)
{
    const qreal einzug = f.leftMargin() + f.textIndent();
    f.setLeftMargin(einzug + pixel);
    f.setTextIndent(-pixel);
}

} // namespace

void RichBox::setSelTabs(const QList<int>& pixel)
{
    selektionAbgleichen();
    const QList<QTextOption::Tab> tabs = tabstopps(pixel);
    Intern intern(this);
    absaetzeAendern(dok(), qtBereich(), [&](QTextBlockFormat& f) { f.setTabPositions(tabs); });
}

std::function<void(QTextBlockFormat&)> RichBox::absatzAenderung(const QList<int>& pixel, int einzug,
                                                                int haengend)
{
    return [tabs = tabstopps(pixel), einzug, haengend](QTextBlockFormat& f) {
        f.setTabPositions(tabs);
        einzugSetzen(f, einzug);
        haengendSetzen(f, haengend);
    };
}

void RichBox::setSelAbsatz(const QList<int>& pixel, int einzug, int haengend)
{
    selektionAbgleichen();
    Intern intern(this);
    absaetzeAendern(dok(), qtBereich(), absatzAenderung(pixel, einzug, haengend));
}

int RichBox::selIndent() const
{
    const QTextBlockFormat f = absatzformatLesen();
    return qRound(f.leftMargin() + f.textIndent());
}

void RichBox::setSelIndent(int pixel)
{
    selektionAbgleichen();
    Intern intern(this);
    absaetzeAendern(dok(), qtBereich(), [&](QTextBlockFormat& f) { einzugSetzen(f, pixel); });
}

int RichBox::selHangingIndent() const
{
    return qRound(-absatzformatLesen().textIndent());
}

void RichBox::setSelHangingIndent(int pixel)
{
    selektionAbgleichen();
    Intern intern(this);
    absaetzeAendern(dok(), qtBereich(), [&](QTextBlockFormat& f) { haengendSetzen(f, pixel); });
}

int RichBox::selRightIndent() const
{
    return qRound(absatzformatLesen().rightMargin());
}

void RichBox::setSelRightIndent(int pixel)
{
    selektionAbgleichen();
    Intern intern(this);
    absaetzeAendern(dok(), qtBereich(), [&](QTextBlockFormat& f) { f.setRightMargin(pixel); });
}

// ---------------------------------------------------------------- search

int RichBox::find(const QString& suchtext, int start, FindOptions optionen)
{
    if (start < 0)
        throw ungueltigerWert();
    selektionAbgleichen();
    Textpuffer& text = puffer();
    if (suchtext.isEmpty() || start >= text.size())
        return -1;
    const Qt::CaseSensitivity gross = optionen.testFlag(FindOption::MatchCase) ? Qt::CaseSensitive
                                                                                : Qt::CaseInsensitive;
    const qsizetype laenge = suchtext.size();
    qsizetype p = text.indexOf(suchtext, start, gross);
    if (optionen.testFlag(FindOption::WholeWord)) {
        while (p >= 0
               && ((p > 0 && istWortzeichen(text.at(p - 1)))
                   || (p + laenge < text.size() && istWortzeichen(text.at(p + laenge)))))
            p = text.indexOf(suchtext, p + 1, gross);
    }
    if (p < 0)
        return -1;
    if (!optionen.testFlag(FindOption::NoHighlight))
        selektionSetzen(int(p), int(laenge));
    return int(p);
}

int RichBox::find(const QString& suchtext, FindOptions optionen)
{
    selektionAbgleichen();
    return find(suchtext, m_selStart, optionen);
}

// ---------------------------------------------------------------- rich text

QByteArray RichBox::textRTF() const
{
    return rtf::schreiben(*dok());
}

std::optional<QByteArray> RichBox::textRTF(const std::function<bool(qint64, qint64)>& fortschritt) const
{
    return rtf::schreiben(*dok(), fortschritt);
}

void RichBox::setTextRTF(const QByteArray& daten)
{
    if (!rtf::istRtf(daten)) {
        setText(cp1252::dekodieren(daten));
        return;
    }
    dokumentEinlesen([&](QTextCursor& cursor) { rtf::lesen(daten, cursor, rtf::Ziel::Dokument); });
}

bool RichBox::setTextRTF(const QByteArray& daten, const std::function<bool(qint64, qint64)>& weiter)
{
    Q_ASSERT(!m_anzeige);
    if (!rtf::istRtf(daten)) {
        const QString text = cp1252::dekodieren(daten);
        const qint64 gesamt = std::max<qint64>(1, text.size());
        if (setTextAus(text, [&](int erledigt) { return weiter(erledigt, gesamt); }))
            return true;
        setText(QString());
        return false;
    }
    bool ganz = true;
    dokumentEinlesen([&](QTextCursor& cursor) {
        ganz = !rtf::lesen(daten, cursor, rtf::Ziel::Dokument, weiter).abgebrochen;
        if (!ganz) {
            // Half a key is no key: nothing of it stays.
            cursor.select(QTextCursor::Document);
            cursor.removeSelectedText();
            cursor.setBlockFormat(QTextBlockFormat());
            cursor.setBlockCharFormat(QTextCharFormat());
        }
    });
    return ganz;
}

void RichBox::setTextAus(const RichBox& quelle)
{
    if (&quelle == this) {
        setTextRTF(textRTF());
        return;
    }
    const auto teile = quelle.abzug();
    dokumentEinlesen([&](QTextCursor& cursor) { rtf::uebertragen(*teile, cursor, rtf::Ziel::Dokument); });
}

bool RichBox::setTextAus(const RichBox& quelle, const std::function<bool(int)>& weiter,
                         const rtf::Angleichung* angleichung)
{
    Q_ASSERT(!m_anzeige && &quelle != this);
    const auto teile = quelle.abzug();
    bool ganz = true;
    dokumentEinlesen([&](QTextCursor& cursor) {
        ganz = rtf::uebertragen(*teile, cursor, rtf::Ziel::Dokument, weiter, angleichung);
    });
    return ganz;
}

bool RichBox::setTextAus(const QString& text, const std::function<bool(int)>& weiter,
                         const rtf::Angleichung* angleichung)
{
    Q_ASSERT(!m_anzeige);
    const QString neu = bereinigt(text);
    // Taking a large text apart asks as well, before the copy begins.
    std::function<bool()> vorab;
    if (weiter)
        vorab = [&weiter] { return weiter(0); };
    const std::optional<rtf::Abzug> teile = rtf::Abzug::ausText(neu, dok()->defaultFont(), vorab);
    if (!teile)
        return false;
    bool ganz = true;
    dokumentEinlesen([&](QTextCursor& cursor) {
        ganz = rtf::uebertragen(*teile, cursor, rtf::Ziel::Dokument, weiter, angleichung);
    });
    // The text is known: it need not be read back out of the document.
    if (ganz) {
        m_text.setzen(neu);
        m_textGueltig = true;
    }
    return ganz;
}

std::shared_ptr<const rtf::Abzug> RichBox::abzug() const
{
    if (m_vorrat)
        return m_vorrat;
    // A change of the edit's font reaches the document without a change of
    // its content.
    if (!m_letzterAbzug || m_letzterAbzug->schrift() != m_dokument->defaultFont())
        m_letzterAbzug = textFuerAbzug() ? std::make_shared<const rtf::Abzug>(*m_dokument, m_text.ganz())
                                          : std::make_shared<const rtf::Abzug>(*m_dokument);
    return m_letzterAbzug;
}

bool RichBox::textFuerAbzug() const
{
    // The kept text shares its characters with the copy, unless a lone line
    // end or a frame makes it differ from the document's by more than the
    // paragraph ends.
    return m_textGueltig && m_dokument->rootFrame()->childFrames().isEmpty()
        && m_text.size() == qsizetype(m_dokument->characterCount()) - 2 + m_dokument->blockCount()
        && !hatEinzelneZeilenenden(m_text.ganz());
}

void RichBox::dokumentEinlesen(const std::function<void(QTextCursor&)>& lesen)
{
    // The whole text is replaced: a copy still to be made is not needed.
    m_vorrat.reset();
    selektionAbgleichen();
    m_textGueltig = false;   // length() reads the document from here on
    {
        Intern intern(this);
        // A display's undo stack is emptied afterwards: it need not record
        // every paragraph meanwhile (not inside a batch, whose edit is open).
        const bool rueckgaengig = dok()->isUndoRedoEnabled() && m_stapel == 0;
        if (rueckgaengig)
            dok()->setUndoRedoEnabled(false);
        {
            Bearbeitung bearbeitung(dok());
            // The reader empties the document and resets its first paragraph;
            // starting afresh does that at once instead of piece by piece.
            dok()->clear();
            QTextCursor cursor(dok());
            lesen(cursor);
            anzeigemarkeVorn(m_anzeige, dok());
        }
        if (rueckgaengig)
            dok()->setUndoRedoEnabled(true);
        strukturGeaendert();
        if (m_anzeige)
            dok()->clearUndoRedoStacks();
    }
    selektionSetzen(0, 0);
    textGeschrieben();
}

QByteArray RichBox::selRTF() const
{
    selektionAbgleichen();
    const auto [von, bis] = qtBereich();
    return rtf::schreiben(*dok(), von, bis);
}

void RichBox::setSelRTF(const QByteArray& daten)
{
    if (!rtf::istRtf(daten)) {
        setSelText(cp1252::dekodieren(daten));
        return;
    }
    auswahlEinlesen([&](QTextCursor& cursor) { rtf::lesen(daten, cursor, rtf::Ziel::Einfuegen); });
}

void RichBox::setSelAus(const RichBox& quelle)
{
    quelle.selektionAbgleichen();
    const auto bereich = quelle.qtBereich();
    if (&quelle == this) {
        setSelRTF(selRTF());
        return;
    }
    auswahlEinlesen([&](QTextCursor& cursor) {
        rtf::uebertragen(*quelle.dok(), bereich.first, bereich.second, cursor, rtf::Ziel::Einfuegen);
    });
}

void RichBox::auswahlEinlesen(const std::function<void(QTextCursor&)>& lesen)
{
    selektionAbgleichen();
    const int start = m_selStart;
    const int ende = m_selStart + m_selLength;
    const QTextCharFormat format = formatFuerEinfuegen(start, m_selLength);
    const Ersetzbereich b = ersetzbereich(puffer(), start, ende);
    const int qtAnfang = zuQt(b.start, false);
    QString neu;
    {
        Intern intern(this);
        Bearbeitung bearbeitung(dok());
        QTextCursor cursor(dok());
        cursor.setPosition(qtAnfang);
        cursor.setPosition(zuQt(b.ende, true), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        einfuegen(cursor, b.vorn, format);
        const int anfang = cursor.position();
        lesen(cursor);
        const int schluss = cursor.position();
        einfuegen(cursor, b.hinten, format);
        strukturGeaendert(qtAnfang);

        QTextCursor eingefuegt(dok());
        eingefuegt.setPosition(anfang);
        eingefuegt.setPosition(schluss, QTextCursor::KeepAnchor);
        neu = rohZuText(eingefuegt.selectedText(), anfang);
    }
    m_text.ersetzen(start, ende - start, neu);
    selektionSetzen(start + int(neu.size()), 0);
    textGeschrieben();
}

// ---------------------------------------------------------------- files

QString RichBox::lfZuCrLf(const QString& text)
{
    const QChar* p = text.constData();
    const qsizetype n = text.size();
    qsizetype einzeln = 0;
    for (qsizetype i = 0; i < n; ++i)
        if (p[i] == QLatin1Char('\n') && (i == 0 || p[i - 1] != QLatin1Char('\r')))
            ++einzeln;
    if (einzeln == 0)
        return text;
    QString ergebnis;
    ergebnis.reserve(n + einzeln);
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] == QLatin1Char('\n') && (i == 0 || p[i - 1] != QLatin1Char('\r')))
            ergebnis += QLatin1Char('\r');
        ergebnis += p[i];
    }
    return ergebnis;
}

bool RichBox::loadFile(const QString& pfad, Format format, QString* fehler)
{
    QFile datei(pfad);
    QByteArray daten;
    if (datei.open(QIODevice::ReadOnly))
        daten = datei.readAll();
    if (!datei.isOpen() || datei.error() != QFileDevice::NoError) {
        if (fehler)
            *fehler = Text::tr("Die Datei %1 kann nicht gelesen werden.\n%2").arg(pfad, datei.errorString());
        return false;
    }
    if (format == Format::Text) {
        setText(lfZuCrLf(cp1252::dekodieren(daten)));
        return true;
    }
    if (!rtf::istRtf(daten)) {
        if (fehler)
            *fehler = Text::tr("Die Datei %1 ist keine RTF-Datei.").arg(pfad);
        return false;
    }
    setTextRTF(daten);
    return true;
}

bool RichBox::saveFile(const QString& pfad, Format format, QString* fehler) const
{
    QByteArray daten;
    if (format == Format::Text) {
        const QString& text = puffer().ganz();
        bool ok = true;
        daten = cp1252::kodieren(text, &ok);
        if (!ok) {
            const auto stelle = std::find_if(text.cbegin(), text.cend(),
                                             [](QChar c) { return cp1252::code(c) < 0; });
            if (fehler)
                *fehler = Text::tr("Das Zeichen %1 (U+%2) kann in einer Textdatei nicht gespeichert "
                             "werden.")
                              .arg(*stelle)
                              .arg(stelle->unicode(), 4, 16, QLatin1Char('0'));
            return false;
        }
    } else {
        daten = textRTF();
    }
    return dateiSchreiben(pfad, daten, fehler);
}
