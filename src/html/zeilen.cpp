/*
 * Turns the prepared text of a key page into table rows, each with three cells whose opening
 * markup, content and closing markup are kept apart. The text before the first lead mark is
 * consumed line by line through m_rest and m_zeile into the header rows; from there on the text is
 * read by position, from one lead mark to the next. Rows are appended to m_t one after another,
 * and later steps look back: a lead may take over the last row, and the German footer prints the
 * credit text that the second header row left in m_erstellt. The steps of bauen() therefore have
 * to keep their order.
 */
#include "html/zeilen.h"

#include "html/seitenhilfen.h"
#include "platform/speicher.h"
#include "settings/systemroutinen.h"

#include <QCoreApplication>
#include <QLocale>

using namespace Seitenhilfen;

namespace {

// Two characters long; the chop, remove and offset steps below count on that length.
const QLatin1String kCrLf("\r\n");
const QLatin1String kLeer("&nbsp;");

// The values index the first dimension of m_oeffnungen, so they must run from 0 to 2.
enum class Oeffnung { Kopf, Info, Text };

// LF is missing here on purpose of the lead rows: of a CR LF right after a number only the CR is
// skipped, so the lead's text then begins with the LF.
bool istNummernende(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u')';
}

// True for an empty line as well; a tab or any other character makes it false.
bool nurBlanks(const QString& zeile)
{
    for (const QChar c : zeile)
        if (c != u' ')
            return false;
    return true;
}

// Takes off whole CR LF pairs, so a lone LF at the end stays.
QString ohneEndumbrueche(QString text)
{
    while (text.endsWith(kCrLf))
        text.chop(2);
    return text;
}

QString ohneFuehrendeBlanks(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return text.mid(i);
}

QString ohneFuehrendeUmbrueche(QString text)
{
    while (text.startsWith(kCrLf))
        text.remove(0, 2);
    return text;
}

class Zeilenbau
{
public:
    // Keeps references to both arguments, so they must outlive the object. oeffnung() and
    // zellende() already run in here and may therefore use m_k, but no member that is filled
    // later.
    Zeilenbau(const QString& text, const Zeilenkontext& kontext) : m_text(text), m_k(kontext)
    {
        // Every row repeats the same cell markup: made once, shared by the rows.
        for (const Oeffnung art : {Oeffnung::Kopf, Oeffnung::Info, Oeffnung::Text})
            for (int zelle = 1; zelle <= 3; ++zelle)
                m_oeffnungen[int(art)][zelle - 1] = oeffnung(art, zelle);
        m_zellende = zellende();
        // Built from m_zellende, which must be set before. The third cell of a row ends with this
        // text and so closes the row too.
        m_zeilenende = m_zellende + Blanks(20) + QLatin1String("</TR>") + kCrLf;
    }

    // Hands m_t out by move, so one object serves for one build.
    Zeilentabelle bauen()
    {
        // A row for each lead mark and each alternative at most, besides
        // head, name list and footer: the table of a large key is not moved
        // as it grows.
        m_t.zeilen.reserve(m_text.count(u'#') + m_text.count(QLatin1String("\r\n-")) + 4);
        // Called while the reserved block holds no rows yet. The size is taken from capacity(),
        // which may be larger than the number asked for in reserve().
        Speicher_bereitstellen(m_t.zeilen.data(), std::size_t(m_t.zeilen.capacity()) * sizeof(Tabellenzeile));
        zeileAnfuegen(Oeffnung::Kopf, Oeffnung::Kopf, Oeffnung::Kopf);
        // This anchor is the target of the link in the number cell of the German footer.
        m_t.zeilen[0].Nummernzelle.Inhalt = QStringLiteral("<A NAME=\"anKer0\"></A> ");
        const qsizetype i = ersteLeitmarke();
        // With fewer than three characters before the first mark, or with no mark at all (i is
        // -1), row 1 keeps its blank cells and no second header row is made. Without a mark
        // leitzeilen() adds nothing either, so the name list and the footer follow directly.
        if (i > 2)
            kopfzeilen(i);
        leitzeilen(i);
        // A cancelled table stops at the lead reached so far and gets neither name list nor
        // footer.
        if (m_t.abgebrochen)
            return std::move(m_t);
        namenszeile();
        fusszeile();
        return std::move(m_t);
    }

private:
    // --- cell markup ---
    QString zeilenanfang(int n) const
    {
        if (m_k.englisch)
            return Blanks(20) + QLatin1String("<TR>") + kCrLf;
        return QLatin1String("<!-- Zeile ") + QString::number(n) + QLatin1String(" -->") + kCrLf
               + Blanks(20) + QLatin1String("<TR>") + kCrLf;
    }

    // The English markup depends on the cell and ignores the kind, the German markup depends on
    // the kind and ignores the cell. That is why the constructor fills the table for each pair of
    // the two.
    QString oeffnung(Oeffnung art, int zelle) const
    {
        if (m_k.englisch) {
            const QString td = zelle == 1 ? QStringLiteral("<TD VALIGN=TOP WIDTH=27 HEIGHT=18>")
                                          : QStringLiteral("<TD VALIGN=TOP>");
            return Blanks(23) + td + kCrLf + Blanks(26) + QLatin1String("<P><SPAN STYLE=\"font-size: small;\">");
        }
        switch (art) {
        case Oeffnung::Kopf: return Blanks(23) + QLatin1String("<TD VALIGN=TOP CLASS=\"kopf\">");
        case Oeffnung::Info: return Blanks(23) + QLatin1String("<TD VALIGN=TOP CLASS=\"info\">");
        case Oeffnung::Text: break;
        }
        return Blanks(23) + QLatin1String("<TD VALIGN=TOP CLASS=\"text\">") + kCrLf;
    }

    QString zellende() const
    {
        // The English opening leaves a P and a SPAN open, which have to be closed before the TD.
        return (m_k.englisch ? QLatin1String("</SPAN></P>") + kCrLf : QString()) + Blanks(23)
               + QLatin1String("</TD>") + kCrLf;
    }

    // Takes the kinds of opening for the number, text and figure cell in that order. Each cell
    // starts with a non-breaking space as its content, so code that appends with += has to clear
    // it first. The returned reference holds until the next row is appended, because appending may
    // move the rows.
    Tabellenzeile& zeileAnfuegen(Oeffnung a, Oeffnung b, Oeffnung c)
    {
        // Taken before the append, so the first row is number 1.
        const int n = int(m_t.zeilen.size()) + 1;
        Tabellenzeile z;
        z.Nummernzelle = {zeilenanfang(n) + m_oeffnungen[int(a)][0], kLeer, m_zellende};
        z.Textzelle = {m_oeffnungen[int(b)][1], kLeer, m_zellende};
        z.Bildzelle = {m_oeffnungen[int(c)][2], kLeer, m_zeilenende};
        m_t.zeilen.append(std::move(z));
        return m_t.zeilen.last();
    }

    // --- lead marks ---
    bool istLeitmarke(qsizetype p) const
    {
        return Ist_Leitmarke(m_text, p);
    }

    // Returns -1 when no mark is left. A "#" that is no lead mark is passed over and the search
    // goes on right behind it.
    qsizetype naechsteLeitmarke(qsizetype ab) const
    {
        qsizetype p = m_text.indexOf(u'#', ab);
        while (p >= 0 && !istLeitmarke(p))
            p = m_text.indexOf(u'#', p + 1);
        return p;
    }

    // The first lead mark; a "#" in the first two places counts whatever
    // stands before it. -1 when there is none.
    qsizetype ersteLeitmarke() const
    {
        const qsizetype p = m_text.indexOf(u'#');
        if (p >= 0 && p < 2)
            return p;
        return p < 0 ? -1 : naechsteLeitmarke(p);
    }

    // --- header ---
    void naechsteZeile()
    {
        const qsizetype umbruch = m_rest.indexOf(kCrLf);
        // Without a break one character is dropped instead. The calls that do not check for a
        // further line first are made when the current line is blank, so nothing but a blank can
        // be lost.
        m_rest = umbruch < 0 ? m_rest.mid(1) : m_rest.mid(umbruch + 2);
        m_zeile = ersteZeile(m_rest);
    }
    static QString ersteZeile(const QString& text)
    {
        const qsizetype umbruch = text.indexOf(kCrLf);
        return umbruch < 0 ? text : text.left(umbruch);
    }
    // m_rest begins with the current line, not with the one after it, so a text without a break
    // means that the current line is the last.
    bool letzteZeile() const { return !m_rest.contains(kCrLf); }

    void kopfzeilen(qsizetype i)
    {
        // The trailing breaks go first; otherwise a title followed by empty lines alone would not
        // count as the last line.
        m_rest = ohneEndumbrueche(m_text.left(i));
        m_zeile = ersteZeile(m_rest);
        // A leading line with a web address is not the title, but it is kept as such when nothing
        // follows it.
        if (m_zeile.contains(QLatin1String("http://"), Qt::CaseInsensitive) && m_rest.contains(kCrLf))
            naechsteZeile();

        Tabellenzeile& z1 = m_t.zeilen[0];
        z1.Textzelle.Anfang += QLatin1String("<B>");
        z1.Textzelle.Inhalt = m_zeile;
        // Prepended, so that the bold ends before the closing cell markup; the opening tag was
        // appended to the start of the cell for the same reason.
        z1.Textzelle.Ende.prepend(QLatin1String("</B>"));
        // A header of one line makes no second row. m_erstellt then stays empty and the German
        // footer begins with its line break.
        if (letzteZeile())
            return;
        naechsteZeile();
        // The line after the title holds the names. A blank one means there are none, and the
        // figure cell of row 1 keeps its non-breaking space.
        if (nurBlanks(m_zeile)) {
            naechsteZeile();
        } else {
            namenszeileDesKopfes(m_zeile.trimmed());
            if (letzteZeile())
                return;
            naechsteZeile();
        }
        zeile2();
    }

    // Splits the line at " - " and writes each name twice: into the figure cell of row 1, and into
    // kopfnamen, where the link has neither the folder "../texte/" nor a target frame. A name
    // becomes a link when Gruppendatei finds its page, otherwise it is bold text. For "Carex alba
    // - Poa annua" the pages looked for are "Carex alba.htm" and "Poa annua.htm".
    void namenszeileDesKopfes(QString zeile)
    {
        QString& zelle = m_t.zeilen[0].Bildzelle.Inhalt;
        zelle.clear();
        const QLatin1String trenner(" - ");
        const auto name = [&](const QString& ziel, const QString& gezeigt, bool mitTrenner) {
            const QString nach = mitTrenner ? QString(trenner) : QString();
            if (const auto seite = Gruppendatei(m_k.stammverzeichnis, m_k.kurzform, QStringLiteral("texte"),
                                                ziel + QLatin1String(".htm"))) {
                // Already carries the closing quote of the HREF attribute, which both links below
                // rely on.
                const QString datei = Attribut(*seite) + u'"';
                zelle += QLatin1String("<A HREF=\"../texte/") + datei
                         + QLatin1String(" TARGET=\"_parent\"><B>") + gezeigt + QLatin1String("</B></A>") + nach;
                m_t.kopfnamen += QLatin1String("<A HREF=\"") + datei + QLatin1String("><B>") + gezeigt
                                 + QLatin1String("</B></A>") + nach;
            } else {
                const QString fett = QLatin1String("<B>") + gezeigt + QLatin1String("</B>") + nach;
                zelle += fett;
                m_t.kopfnamen += fett;
            }
        };
        // Each turn cuts off the front name with its separator, so the line gets shorter until no
        // separator is left. A name in front of a separator is shown up to its first blank: "Carex
        // alba - Poa annua" shows "Carex" for the first part.
        for (qsizetype p = zeile.indexOf(trenner); p >= 0; p = zeile.indexOf(trenner)) {
            QString ziel = zeile.left(p);
            while (ziel.endsWith(u' '))
                ziel.chop(1);
            const qsizetype blank = zeile.indexOf(u' ');
            name(ziel, blank < 0 ? zeile : zeile.left(blank), true);
            zeile = ohneFuehrendeBlanks(zeile.mid(p + trenner.size()));
        }
        // The last name, or the whole line when it has no separator, is shown in full.
        name(zeile, zeile, false);
    }

    // An address without "@", an empty one included, gives a plain request with no mail link.
    QString kontakttext() const
    {
        const QString& adresse = m_k.mailbox;
        if (m_k.englisch) {
            if (!adresse.contains(u'@'))
                return QStringLiteral("Inform the author about errors and additions, please");
            return QLatin1String("Send errors and additions to <A HREF=\"mailto:") + Attribut(adresse)
                   + QLatin1String("\">") + adresse + QLatin1String("</A> senden");
        }
        if (!adresse.contains(u'@'))
            return QStringLiteral("Bitte informieren Sie den Autor über Fehler und Ergänzungen");
        return QStringLiteral("Bitte Fehler und Ergänzungen an <A HREF=\"mailto:") + Attribut(adresse)
               + QLatin1String("\">") + adresse + QLatin1String("</A> senden");
    }

    // Expects m_zeile to be the line behind the names, or behind the blank line in their place.
    // The row's text cell takes this line in italics and its figure cell the contact text, unless
    // a label paragraph follows and claims the figure cell.
    void zeile2()
    {
        Tabellenzeile& z2 = zeileAnfuegen(Oeffnung::Text, Oeffnung::Info, Oeffnung::Info);
        if (m_k.englisch) {
            z2.Textzelle.Anfang += QLatin1String("<FONT SIZE=-1>");
            z2.Textzelle.Ende.prepend(QLatin1String("</FONT>"));
            z2.Bildzelle.Anfang += QLatin1String("<FONT SIZE=-1>");
            z2.Bildzelle.Ende.prepend(QLatin1String("</FONT>"));
        }
        if (nurBlanks(m_zeile))
            naechsteZeile();
        z2.Textzelle.Inhalt = QLatin1String("<I>") + m_zeile + QLatin1String("</I>");
        // The English footer does not print m_erstellt, so it is left empty there.
        if (!m_k.englisch)
            m_erstellt = erstellungstext(m_zeile);
        const QString kontakt = kontakttext();
        z2.Bildzelle.Inhalt = kontakt;
        if (letzteZeile())
            return;
        // Drops the line just used and all empty lines after it. From here on m_zeile no longer
        // matches the start of m_rest, and the rest is read by paragraphs.
        m_rest = ohneFuehrendeUmbrueche(m_rest.mid(m_rest.indexOf(kCrLf) + 2));

        const qsizetype leer = m_rest.indexOf(QLatin1String("\r\n\r\n"));
        // On a German page a single remaining line counts as a whole paragraph even without an
        // empty line behind it; several lines without an empty line do not.
        const bool ganz = !m_k.englisch && leer < 0 && !m_rest.contains(kCrLf);
        if (leer >= 0 || ganz) {
            const QString absatz = leer >= 0 ? m_rest.left(leer) : m_rest;
            const bool beschriftung = m_k.englisch
                                          ? absatz.contains(u':') && !absatz.contains(QLatin1String("color:"))
                                          : absatz.contains(QLatin1String("):"));
            // A label paragraph takes the figure cell, and the contact text moves below the line
            // in the text cell. Otherwise the paragraph stays in m_rest, and absatzzeilen() gives
            // it a row of its own.
            if (beschriftung) {
                z2.Textzelle.Inhalt += QLatin1String("<BR>") + kontakt;
                z2.Bildzelle.Inhalt = absatz;
                m_rest = leer >= 0 ? m_rest.mid(leer + 4) : QString();
            }
        }
        // Appends rows, so z2 must not be used after this call.
        absatzzeilen();
    }

    // Takes the credit text from braces in the line: for "Stand { Mai }" the brace is at 6, the
    // text behind it is " Mai }", and the result is "Mai". Without a closing brace everything
    // behind the opening one is taken; without an opening brace the text comes from Erstellt_am
    // for the key file.
    QString erstellungstext(const QString& zeile) const
    {
        const qsizetype auf = zeile.indexOf(u'{');
        if (auf < 0)
            return Erstellt_am(m_k.pfad);
        const QString danach = zeile.mid(auf + 1);
        const qsizetype zu = danach.indexOf(u'}');
        return zu < 0 ? danach : danach.left(zu).trimmed();
    }

    // Puts the remaining paragraphs two to a row, the first into the text cell and the second into
    // the figure cell. A paragraph with "color:" stands alone in its row. Three plain paragraphs
    // A, B, C give the rows A with B, then C.
    void absatzzeilen()
    {
        while (!m_rest.isEmpty()) {
            Tabellenzeile& z = zeileAnfuegen(Oeffnung::Text, Oeffnung::Text, Oeffnung::Text);
            m_rest = ohneFuehrendeUmbrueche(m_rest);
            qsizetype leer = m_rest.indexOf(QLatin1String("\r\n\r\n"));
            if (leer < 0) {
                z.Textzelle.Inhalt = m_rest;
                m_rest.clear();
                return;
            }
            const QString a = m_rest.left(leer);
            m_rest = ohneFuehrendeUmbrueche(m_rest.mid(leer + 2));
            z.Textzelle.Inhalt = a;
            if (a.contains(QLatin1String("color:")))
                continue;
            leer = m_rest.indexOf(QLatin1String("\r\n\r\n"));
            if (leer >= 0) {
                const QString b = m_rest.left(leer);
                // A paragraph with "color:" stays in m_rest and so opens the next row as its text.
                if (!b.contains(QLatin1String("color:"))) {
                    z.Bildzelle.Inhalt = b;
                    m_rest = m_rest.mid(leer + 2);
                }
            } else if (!m_rest.contains(QLatin1String("color:"))) {
                z.Bildzelle.Inhalt = m_rest;
                m_rest.clear();
            }
        }
    }

    // --- leads ---
    static QString leittext(const QString& teil)
    {
        // Breaks inside the text stay; those taken off at the end are the ones before the next
        // mark or alternative.
        return ohneEndumbrueche(ohneFuehrendeBlanks(teil));
    }

    // For "#12) Blatt", CR LF, "-Stiel", CR LF and a next mark at 20, the number is "#12" and the
    // block runs from 5 to 20. The cut is found at 5 in the block, so the lead's text is "Blatt",
    // and the alternative row gets "--" and "Stiel".
    void leitzeilen(qsizetype i)
    {
        while (i >= 0) {
            const QString& letzter = m_t.zeilen.last().Textzelle.Inhalt;
            // A lead without text gives its row to the next one; a text that
            // begins on the line after the number is a text.
            const bool wiederverwenden = m_k.englisch ? letzter == QLatin1String("*")
                                                      : letzter.trimmed().isEmpty();
            // Fetched anew for each lead, because the rows may have moved. On English pages a row
            // is taken over when its text is exactly "*".
            Tabellenzeile& z = wiederverwenden ? m_t.zeilen.last()
                                               : zeileAnfuegen(Oeffnung::Text, Oeffnung::Text, Oeffnung::Text);
            qsizetype e = i + 1;
            while (e < m_text.size() && !istNummernende(m_text[e]))
                ++e;
            // The "#" remains part of the shown number.
            const QString nummer = m_text.mid(i, e - i);
            z.Nummernzelle.Inhalt = m_k.englisch ? nummer : QLatin1String("<B>") + nummer + QLatin1String("</B>");
            while (e < m_text.size() && istNummernende(m_text[e]))
                ++e;
            const qsizetype naechste = naechsteLeitmarke(i + 1);
            const QString block = m_text.mid(e, (naechste < 0 ? m_text.size() : naechste) - e);

            const QLatin1String schnitt("\r\n-");
            qsizetype s = block.indexOf(schnitt);
            z.Textzelle.Inhalt = leittext(s < 0 ? block : block.left(s));
            while (s >= 0) {
                const qsizetype folgender = block.indexOf(schnitt, s + 3);
                const QString teil = block.mid(s + 3, (folgender < 0 ? block.size() : folgender) - s - 3);
                // From the first alternative on, z may point to a moved row; it is not used again
                // in this turn.
                Tabellenzeile& alt = zeileAnfuegen(Oeffnung::Text, Oeffnung::Text, Oeffnung::Text);
                alt.Nummernzelle.Inhalt = m_k.englisch ? QStringLiteral("--") : QStringLiteral("<B>--</B>");
                alt.Textzelle.Inhalt = leittext(teil);
                s = folgender;
            }
            i = naechste;
            // After the last lead the full length is reported, so the progress ends at the total.
            // The callback may be empty, and then nothing can cancel.
            if (m_k.fortschritt && !m_k.fortschritt(i < 0 ? m_text.size() : i, m_text.size())) {
                m_t.abgebrochen = true;
                return;
            }
        }
    }

    // --- name list and footer ---
    void namenszeile()
    {
        const QStringList& liste = m_k.namensliste;
        const int c = int(liste.size());
        // The first entry is no name, so the row needs at least three names.
        if (c <= 3)
            return;
        m_t.namenslistenMerker = 1;
        Tabellenzeile& z = zeileAnfuegen(Oeffnung::Text, Oeffnung::Kopf, Oeffnung::Kopf);
        z.Textzelle.Inhalt.clear();
        z.Bildzelle.Inhalt.clear();
        // Names 1 to h go into the text cell, the others into the figure cell. Five entries give h
        // = 2 and cells of two and two names; seven give 3, raised to 4, and cells of four and
        // two.
        int h = c / 2;
        if (c % 2 == 1 && h % 2 == 1)
            ++h;
        for (int n = 1; n < c; ++n) {
            // Each link ends with a lone LF, which Leitziffer_HTML later turns into a line break,
            // so each name gets its own line.
            const QString& name = liste[n];
            const QString ziel = m_k.englisch
                                     ? QLatin1String("#") + Attribut(Ankername(name))
                                     : QLatin1String("javascript: gehezu('#") + Skripttext(Ankername(name))
                                           + QLatin1String("');");
            (n <= h ? z.Textzelle.Inhalt : z.Bildzelle.Inhalt) +=
                QLatin1String("<A HREF=\"") + ziel + QLatin1String("\">") + name + QLatin1String("</A>\n");
        }
    }

    void fusszeile()
    {
        // The number cell's opening is rewritten as a whole below, so the row number is worked out
        // here, before the append, to match the one zeileAnfuegen() uses.
        const int n = int(m_t.zeilen.size()) + 1;
        Tabellenzeile& z = zeileAnfuegen(Oeffnung::Text, Oeffnung::Info, Oeffnung::Info);
        if (m_k.englisch) {
            // A fixed locale keeps date and time in the same form whatever the system's language
            // is.
            const QLocale locale(QLocale::English, QLocale::UnitedStates);
            z.Nummernzelle.Anfang = Blanks(20) + QLatin1String("<TR>") + kCrLf + Blanks(23)
                                    + QLatin1String("<TD VALIGN=TOP WIDTH=27 HEIGHT=18>") + kCrLf
                                    + QLatin1String("<P><SPAN STYLE=\"font-size: small; background-color: rgb(255,0,0);\">");
            z.Nummernzelle.Inhalt = QStringLiteral(
                "<A NAME=\"eNDe\"><FONT SIZE=-1 BGCOLOR=\"#FF0000\">&nbsp;&nbsp;&nbsp;&nbsp;</FONT></A>");
            z.Textzelle.Inhalt = QLatin1String("<FONT SIZE=-1>Last update: ")
                                 + locale.toString(m_k.jetzt.date(), QLocale::ShortFormat) + QLatin1String(" - ")
                                 + locale.toString(m_k.jetzt.time(), QStringLiteral("h:mm:ss AP"))
                                 + QLatin1String("</FONT>");
            z.Bildzelle.Inhalt = QLatin1String("<FONT SIZE=-1>") + m_k.rechtehinweis + QLatin1String("</FONT>");
            return;
        }
        // The coloured SPAN opened here is closed at the end of the cell's content, since the
        // German cell ending closes just the TD. In the English branch the shared cell ending
        // closes it.
        z.Nummernzelle.Anfang = QLatin1String("<!-- Zeile ") + QString::number(n) + QLatin1String(" -->")
                                + kCrLf + Blanks(20) + QLatin1String("<TR>") + oeffnung(Oeffnung::Text, 1)
                                + kCrLf + QLatin1String("<SPAN STYLE=\"background-color: rgb(255,0,0);\">");
        z.Nummernzelle.Inhalt = QLatin1String("<A NAME=\"eNDe\"></A>") + kCrLf
                                + QLatin1String("<A HREF=\"#anKer0\">&nbsp;&nbsp;&nbsp;&nbsp;</A></SPAN>");
        // The image at the end is as wide as textspalte, which keeps the text column from getting
        // narrower than that.
        z.Textzelle.Inhalt = m_erstellt + QLatin1String("<BR>   Letzte Aktualisierung: ")
                             + m_k.jetzt.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1String(" - ")
                             + m_k.jetzt.toString(QStringLiteral("HH:mm:ss")) + Blanks(30)
                             + QLatin1String("<BR><IMG SRC=\"../../assets/spalte.gif\" WIDTH=")
                             + QString::number(m_k.textspalte) + QLatin1String(" ALT=\"\">");
        z.Bildzelle.Inhalt = m_k.rechtehinweis;
    }

    const QString& m_text;
    const Zeilenkontext& m_k;
    QString m_oeffnungen[3][3];   // by kind of opening and cell
    QString m_zellende;
    QString m_zeilenende;
    // The result under construction; empty after bauen() has returned it.
    Zeilentabelle m_t;
    // Header text not yet used, beginning with the current line until zeile2() goes over to
    // paragraphs.
    QString m_rest;
    QString m_zeile;
    // Set in zeile2() on German pages and read by the footer.
    QString m_erstellt;
};

} // namespace

Zeilentabelle Tabellenzeilen_bauen(const QString& text, const Zeilenkontext& kontext)
{
    // The builder lives until the end of this statement, so its references to text and kontext
    // stay valid throughout.
    return Zeilenbau(text, kontext).bauen();
}
