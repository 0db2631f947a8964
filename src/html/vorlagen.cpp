/*
 * Builds the fixed HTML around a key's lead table: the frameset page, its header page, and the
 * start, table end and document end of the page that carries the table. Each builder takes the
 * same Vorlagenwerte and returns text; nothing is kept between calls. A table page is put together
 * in the order Seitenanfang, the rows, Tabellenende, Seitenende, because the later parts close
 * tags that the first one opens. The pieces also depend on each other through names written in
 * several places: the frame name, the file names made from dateistamm, the anchors and the element
 * ids. The flag englisch picks between two differing layouts, not just between two sets of words.
 */
#include "html/vorlagen.h"

#include "html/seitenhilfen.h"

#include <QStringList>

using namespace Seitenhilfen;

namespace {

const QLatin1String kCrLf("\r\n");
const QLatin1String kDoctype401("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                                "\"http://www.w3.org/TR/html4/loose.dtd\">");
// Browsers lay out a page with this doctype in quirks mode, while the 4.01 line with its DTD
// address gives almost standards mode. Exchanging the two can shift tables and sizes even though
// the mark-up stays the same.
const QLatin1String kDoctype40("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">");
// Starts behind the tag name, so that the caller can put "<META " or "<meta " in front of it.
const QLatin1String kGenerator("NAME=\"Generator\" CONTENT=\"Lumora by Orsen Walby\">");
const QLatin1String kSchluessel("Identification key");

// CR LF stands only between the entries, so the joined text ends without a line break. An empty
// entry gives a blank line.
QString zeilen(const QStringList& liste)
{
    return liste.join(kCrLf);
}

// Finishes a tag whose attribute the caller has left open: the text goes through Attribut, then
// the quote and the tag are closed. The piece in front must therefore end with an opening quote,
// as in content=" with nothing behind it.
QString wert(const QString& text)
{
    return Attribut(text) + QLatin1String("\">");
}

// This is only the charset the page declares. The builders return QString, so whoever writes the
// file must encode it to match, or umlauts show wrongly.
QString zeichensatz(const Vorlagenwerte& w)
{
    return w.englisch ? QStringLiteral("windows-1252") : QStringLiteral("ISO-8859-1");
}

// Rahmenseite gives this name to the frame with the table and Kopfseite uses it as the target of
// its links. Both must take it from here: a link whose target names no existing frame opens a new
// window.
QString rahmenname(const Vorlagenwerte& w)
{
    return w.englisch ? QStringLiteral("Main text") : QStringLiteral("Haupttext");
}

// Lines 13 to 21 of the page start: DC.Type to TITLE.
QStringList dcZeilen(const Vorlagenwerte& w)
{
    const Seiteneinstellungen& e = w.einstellungen;
    return {QStringLiteral("<meta name=\"DC.Type\" content=\"text\">"),
            QStringLiteral("<meta name=\"DC.Type\" content=\"image\">"),
            QStringLiteral("<meta name=\"DC.Format\" content=\"text/html\">"),
            QLatin1String("<meta name=\"DC.Identifier\" content=\"") + wert(e.Homepage),
            QStringLiteral("<meta name=\"DC.Language\" content=\"de\">"),
            QLatin1String("<meta name=\"DC.Rights\" content=\"") + wert(e.Rechtehinweis),
            QLatin1String("<meta name=\"DC.Title\" content=\"") + wert(w.seitenname),
            QLatin1String("<meta name=\"DC.Date\" content=\"") + wert(w.datum),
            QLatin1String("<TITLE>") + w.seitenname + QLatin1String(" Bestimmungstabelle</TITLE>")};
}

// The explicit QString gives both arms of the choice the same type, as QStringLiteral already
// yields a QString.
QString subjekt(const Vorlagenwerte& w)
{
    return QLatin1String("<meta name=\"DC.Subject\" content=\"")
           + (w.englisch ? QString(kSchluessel) : QStringLiteral("Bestimmungstabelle")) + QLatin1String("\">");
}

// Only the first rule, the link colour, differs between the callers: blue for the English table
// page, a darker blue-green for the header page. The German table page links a stylesheet instead.
QStringList stilblock(const QString& ersteRegel)
{
    return {QStringLiteral("<STYLE>"), ersteRegel, QStringLiteral(":visited { color: rgb(255,102,0);}"),
            QStringLiteral(":active { color: rgb(0,204,51);}"), QStringLiteral("BODY { color: rgb(0,0,0);}"),
            QStringLiteral("</STYLE>")};
}

// Both functions shrink a picture in proportion until it fits, height first, then width, but
// launch takes width before height and picDivShow height before width. With 1637 by 1044 available
// pixels, launch has W = 1600 and H = 1000; a picture 1500 wide and 2000 high becomes 750 by 1000,
// and the window 787 by 1015. With a body 1000 wide and 800 high, picDivShow turns 1200 by 1600
// into 600 by 790 and puts the box 376 pixels from the left when nothing is scrolled.
QStringList englischeSkripte()
{
    return {
        QStringLiteral("<script type=\"text/javascript\">"),
        QStringLiteral("function launch(URL, PopUp, BW, BH) {"),
        QStringLiteral("  var H = screen.availHeight - 44; var W = screen.availWidth - 37;"),
        QStringLiteral("  if (BH >= H) { BW = BW * H / BH; BH = H; }"),
        QStringLiteral("  if (BW >= W) { BH = BH * W / BW; BW = W; }"),
        QStringLiteral("  BW = BW + 37; BH = BH + 15;"),
        QStringLiteral("  window.open(URL, PopUp, \"width=\" + BW + \",height=\" + BH + "
                       "\",top=0,left=200,resizable=yes,scrollbars=yes,menubar=no,toolbar=no,status=no,"
                       "location=no,alwaysRaised=yes\");"),
        QStringLiteral("}"),
        QStringLiteral("</script>"),
        QStringLiteral("<script type=\"text/javascript\">"),
        QStringLiteral("function picDivShow(imgPath, BH, BW, flag) {"),
        QStringLiteral("  var box = document.getElementById(\"picDiv\"); var bild = document.getElementById(\"picDivImg\");"),
        QStringLiteral("  var H = document.body.clientHeight; var W = document.body.clientWidth;"),
        QStringLiteral("  bild.src = imgPath;"),
        QStringLiteral("  if (BH >= H) { BW = BW * H / BH; BH = H - 10; }"),
        QStringLiteral("  if (BW >= W) { BH = BH * W / BW; BW = W - 32; }"),
        QStringLiteral("  bild.height = BH; bild.width = BW; box.style.display = \"block\";"),
        QStringLiteral("  box.style.left = (document.body.scrollLeft + W - BW - 24) + \"px\";"),
        QStringLiteral("  box.style.top = (document.body.scrollTop + 1) + \"px\";"),
        QStringLiteral("}"),
        QStringLiteral("function picDivHide() {"),
        QStringLiteral("  document.getElementById(\"picDivImg\").src = \"\";"),
        QStringLiteral("  document.getElementById(\"picDiv\").style.display = \"none\";"),
        QStringLiteral("  document.onmousemove = null;"),
        QStringLiteral("}"),
        QStringLiteral("function updateMausPosition(e) {"),
        QStringLiteral("  var box = document.getElementById(\"picDiv\");"),
        QStringLiteral("  box.style.left = (e.pageX + 30) + \"px\";"),
        QStringLiteral("  box.style.top = (e.pageY - box.offsetHeight / 2) + \"px\";"),
        QStringLiteral("}"),
        QStringLiteral("</script>")};
}

// Sends a table page that was opened on its own to ../texte/ and the key's file. A page outside
// any frameset is its own parent and has no frames, so the length is 0; inside the frameset it is
// not, and the page stays. The comment lines hide the script from browsers that know none, and the
// closing one starts with // so that it is not run as script.
QStringList umlenkung(const Vorlagenwerte& w, const QString& einzug, const QString& kommentar,
                      const QString& kommentarEnde)
{
    return {QStringLiteral("<script type=\"text/javascript\">"), kommentar,
            QStringLiteral("if (parent.frames.length == 0) {"),
            einzug + QLatin1String("location.href=\"../texte/") + w.dateistamm + QLatin1String(".htm\""),
            QStringLiteral("}"), kommentarEnde, QStringLiteral("</script>")};
}

} // namespace

namespace Vorlagen {

// The parameter rahmen matters only for the German page; the English start is the same for both
// values and carries the redirect each time. Whatever is opened here behind the head must be
// closed by Tabellenende and Seitenende, called with the same values.
QString Seitenanfang(const Vorlagenwerte& w, bool rahmen)
{
    const Seiteneinstellungen& e = w.einstellungen;
    const bool en = w.englisch;
    const QString meta = en ? QStringLiteral("<META ") : QStringLiteral("<meta ");
    QStringList z;
    if (en)
        z << kDoctype40 << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>");
    else
        z << kDoctype401 << QStringLiteral("<html>") << QStringLiteral("<head>");
    // With the three entries above, these make up the twelve lines before dcZeilen. The first
    // keyword line joins the page name with both names for a key, for instance
    // "Carabus,Bestimmungstabelle,Identification key".
    z << meta + QLatin1String("HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=") + zeichensatz(w)
             + QLatin1String(";\">")
      << meta + kGenerator
      << meta + QLatin1String("NAME=\"Keywords\" CONTENT=\"")
             + wert(w.seitenname + QLatin1String(",Bestimmungstabelle,") + kSchluessel)
      << meta + QLatin1String("NAME=\"Keywords\" lang=\"de\" CONTENT=\"") + wert(w.keywords_de)
      << meta + QLatin1String("NAME=\"Keywords\" lang=\"en\" CONTENT=\"") + wert(w.keywords_en)
      << QLatin1String("<meta name=\"DC.Creator\" content=\"") + wert(e.Webautor) << subjekt(w)
      << QLatin1String("<meta name=\"DC.Description\"  lang=\"de\"content=\"") + wert(w.beschreibung_de)
      << QLatin1String("<meta name=\"DC.Description\"  lang=\"en\"content=\"") + wert(w.beschreibung_en)
      << dcZeilen(w);
    // The English page carries its styles and scripts inline and needs no file from the assets
    // folder here.
    if (en) {
        z << QStringLiteral("<BASE TARGET=\"_self\">") << stilblock(QStringLiteral(":link { color: rgb(0,0,255);}"))
          << umlenkung(w, QString(), QStringLiteral("<!--not for stupid old browsers"), QStringLiteral("//-->"))
          << englischeSkripte() << QStringLiteral("</HEAD>")
          << QStringLiteral("<BODY  TOPMARGIN=0 LEFTMARGIN=0 MARGINWIDTH=0 MARGINHEIGHT=0>");
    } else {
        z << QStringLiteral("<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"../../assets/styles.css\">")
          << QStringLiteral("<script src=\"../../assets/tools.js\" type=\"text/javascript\"></script>");
        // The body page keeps its links inside its own frame and gets the redirect. The single
        // page has no frameset to go back to, so it gets no redirect, and its links without a
        // target of their own fill the whole window.
        if (rahmen)
            z << QStringLiteral("<BASE TARGET=\"_self\">")
              << umlenkung(w, QStringLiteral("   "), QStringLiteral("<!--"), QStringLiteral("//-->"));
        else
            z << QStringLiteral("<BASE TARGET=\"_top\">");
        z << QStringLiteral("<style type=\"text/css\">") << QStringLiteral("body {class:text; margin:0; padding:0; }");
        // Fixes the menu bar that Seitenende writes under the id f1 to the top edge, although it
        // comes last in the document. The body page has no such bar, as its menu lies in the
        // header frame.
        if (!rahmen)
            z << QStringLiteral("#f1 { position:fixed; top:0px; left:0px; width:100%; height:34px; z-index: 1; }");
        z << QStringLiteral("</style>") << QStringLiteral("</HEAD>") << QStringLiteral("<BODY>");
    }
    // The hidden box for enlarged pictures; releasing the mouse button over it closes it. The
    // scripts find it by the ids picDiv and picDivImg, so these must not change alone. On the
    // German page its z-index of 2 puts it above the menu bar, which has 1.
    z << (en ? QStringLiteral("<div id=\"picDiv\" style=\"position: absolute; z-index: 1; display: none;\" "
                              "onmouseup=\"picDivHide();\">")
             : QStringLiteral("<div id=\"picDiv\" style=\"position: absolute; z-index: 2; display: none;\" "
                              "onmouseup=\"picDivHide();\">"))
      << QStringLiteral("    <table bgcolor=\"#CC0000\">") << QStringLiteral("     <tr>")
      << QStringLiteral("      <td align=\"center\" bgcolor=\"#FFFFFF\">")
      << (en ? QStringLiteral("   <img src=\"\" id=\"picDivImg\"></td>")
             : QStringLiteral("   <img src=\"../../assets/lupe.gif\" id=\"picDivImg\" ALT=\"\"></td>"))
      << QStringLiteral("  </tr>") << QStringLiteral(" </table>") << QStringLiteral("</div>");
    // The outer table has a single cell of the total width, and the lead table lies inside it.
    // Both stay open for the rows. The English page fixes border and padding at 1 and 4, while the
    // German one takes them from the settings.
    if (en) {
        z << QStringLiteral("  <TABLE BORDER=0 CELLSPACING=0 CELLPADDING=0>")
          << QStringLiteral("     <TR VALIGN=TOP ALIGN=LEFT>")
          << QLatin1String("        <TD WIDTH=") + QString::number(e.Gesamtbreite) + QLatin1String("> ")
          << QStringLiteral("            <TABLE ID=\"Tabelle1\" BORDER=1 CELLSPACING=0 CELLPADDING=4 WIDTH=\"100%\">");
    } else {
        // The offset of 35 pixels keeps the table clear of the 34 pixel menu bar, so the two
        // heights belong together. This DIV exists only on the German page, which is why
        // Tabellenende closes it only there.
        z << QStringLiteral("<DIV ID=\"tabelle\" STYLE=\"position:absolute; top:35px; left:0px;\">")
          << QStringLiteral("  <TABLE BORDER=0 CELLSPACING=0 CELLPADDING=0>")
          << QStringLiteral("     <TR VALIGN=TOP ALIGN=LEFT>")
          << QLatin1String("        <TD VALIGN=TOP WIDTH=") + QString::number(e.Gesamtbreite) + QLatin1String("> ")
          << QLatin1String("            <TABLE ID=\"Tabelle1\" BORDER=") + QString::number(e.Rahmenbreite)
                 + QLatin1String(" BORDERCOLOR=\"#DDDDDD\" RULES=rows CELLSPACING=0 CELLPADDING=")
                 + QString::number(e.Abstand) + QLatin1String(" WIDTH=\"100%\">");
    }
    // Three columns: a fixed one of 27 pixels, then text and pictures from the settings. The rows
    // that follow must fill these three.
    z << QLatin1String("                <COLGROUP> <COL WIDTH=27> <COL WIDTH=") + QString::number(e.Textspalte)
             + QLatin1String("> <COL WIDTH=") + QString::number(e.Bildspalte) + (en ? QLatin1String(" > ")
                                                                                      : QLatin1String("> "))
      << QStringLiteral("                </COLGROUP>");
    return zeilen(z);
}

// Closes, from the inside out, the lead table, the cell, the row and the outer table, then the
// German DIV. The text begins directly with a tag line, so the last row must bring its own line
// break; it ends with one itself.
QString Tabellenende(const Vorlagenwerte& w)
{
    QString ende = QLatin1String("            </TABLE>\r\n        </TD>\r\n     </TR>\r\n  </TABLE>\r\n");
    if (!w.englisch)
        ende += QLatin1String("</DIV>\r\n");
    return ende;
}

// The body page and every English page end without a menu bar, and that text ends with a line
// break. The single German page ends right behind its last tag.
QString Seitenende(const Vorlagenwerte& w, bool rahmen)
{
    if (rahmen || w.englisch)
        return QStringLiteral("</BODY>\r\n</HTML>\r\n");
    // The id f1 ties the bar to its style rule in Seitenanfang. The table page must hold the
    // anchors anKer0, anKer1 and eNDe in exactly this spelling, the same ones Kopfseite links to.
    // The search field calls SucheTaxon, which a script loaded by the page has to define.
    return zeilen({
        QStringLiteral("<div id=\"f1\">"),
        QStringLiteral("  <form STYLE=\"font-size:12px;\" action=\"javascript:SucheTaxon()\">"),
        QStringLiteral("    <TABLE CLASS=\"menu\" BORDER=0 CELLSPACING=0 CELLPADDING=0 WIDTH=\"100%\">"),
        QStringLiteral("      <TR>"),
        QStringLiteral("        <TD VALIGN=\"middle\" ALIGN=\"left\" WIDTH=100% CLASS=\"menu\">"),
        QLatin1String("          <SPAN CLASS=\"ordnung\"><IMG SRC=\"../../assets/spalte.gif\" WIDTH=5 ALT=\"\">")
            + w.schluesseltitel + QLatin1String("</SPAN>"),
        QLatin1String("          <SPAN CLASS=\"gattung\">&nbsp;") + w.seitenname + QLatin1String("</SPAN>"),
        QStringLiteral("          <SPAN CLASS=\"menu\">&nbsp;&nbsp;"),
        QStringLiteral("            <A HREF=\"../html/start.htm\">Start</A>"),
        QStringLiteral("            <A HREF=\"#anKer0\">&nbsp;Anfang</A>"),
        QStringLiteral("            <A HREF=\"#anKer1\">&nbsp;#1</A>"),
        QStringLiteral("            <A HREF=\"#eNDe\">&nbsp;Liste</A>"),
        QStringLiteral("            <A HREF=\"../html/Fonthilfe.htm\">&nbsp?&nbsp;&nbsp;</A>"),
        QStringLiteral("            <A><INPUT NAME=\"taxon\" TYPE=\"text\" SIZE=\"15\" maxlength=\"50\">"),
        QStringLiteral("               <INPUT NAME=\"lupe\" TYPE=\"image\" SRC=\"../../assets/lupe.gif\" ALT=\"\" "
                       "TITLE=\"Familie/Gattung suchen\" onclick=\"SucheTaxon();\">"),
        QStringLiteral("            </A>"), QStringLiteral("          </SPAN>"), QStringLiteral("        </TD>"),
        QStringLiteral("      </TR>"), QStringLiteral("    </TABLE>"), QStringLiteral("  </FORM>"),
        QStringLiteral("</DIV>"), QStringLiteral("</BODY>"), QStringLiteral("</HTML>")});
}

// The upper frame is 34 pixels high, as is the single page's menu bar, and the table's frame takes
// the rest. The files header_ and body_ with dateistamm must lie in the folder tabellen beside
// this page's own folder. The text in BODY, with kopfnamen, is for readers and programs that do
// not show frames.
QString Rahmenseite(const Vorlagenwerte& w)
{
    const Seiteneinstellungen& e = w.einstellungen;
    const QString rahmen = rahmenname(w);
    QStringList z;
    z << (w.englisch ? QString(kDoctype40)
                     : QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional //EN\" "
                                      "\"http://www.w3.org/TR/html4/loose.dtd\">"))
      << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>")
      << QLatin1String("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=") + zeichensatz(w)
             + QLatin1String("\">")
      << QLatin1String("<META ") + kGenerator
      << QLatin1String("<META NAME=\"Keywords\" CONTENT=\"")
             + wert(w.seitenname + QLatin1String(",Bestimmungstabelle,") + kSchluessel)
      << QLatin1String("<META NAME=\"Keywords\" lang=\"de\" CONTENT=\"") + wert(e.Keywords_de)
      << QLatin1String("<META NAME=\"Keywords\" lang=\"en\" CONTENT=\"") + wert(e.Keywords_en)
      << QLatin1String("<meta name=\"DC.Creator\" content=\"") + wert(e.Webautor) << subjekt(w)
      << QLatin1String("<meta name=\"DC.Description\" lang=\"de\" content=\"") + wert(w.beschreibung_de)
      << QLatin1String("<meta name=\"DC.Description\" lang=\"en\" content=\"") + wert(w.beschreibung_en)
      << dcZeilen(w)
      << QStringLiteral("<FRAMESET BORDER=0 FRAMESPACING=0 FRAMEBORDER=0 ROWS=\"34,*\">")
      << QLatin1String("    <FRAME NAME=\"header\" TITLE=\"header\" SRC=\"../tabellen/header_") + w.dateistamm
             + QLatin1String(".htm\" SCROLLING=AUTO MARGINWIDTH=\"2\" MARGINHEIGHT=\"1\" FRAMEBORDER=NO BORDER=\"0\" NORESIZE>")
      << QLatin1String("    <FRAME NAME=\"") + rahmen + QLatin1String("\" TITLE=\"") + rahmen
             + QLatin1String("\" SRC=\"../tabellen/body_") + w.dateistamm
             + QLatin1String(".htm\" SCROLLING=AUTO MARGINWIDTH=2 MARGINHEIGHT=2>")
      << QStringLiteral("</FRAMESET>") << QStringLiteral("</HEAD>") << QStringLiteral("<BODY>")
      << QLatin1String("<P>Bestimmungstabelle - ") + w.seitenname + QLatin1String(" - Coleoptera</P>")
      << QLatin1String("<P>") + kSchluessel + QLatin1String(" - ") + w.seitenname + QLatin1String(" - Coleoptera</P>")
      << w.kopfnamen << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    return zeilen(z);
}

// The header frame's page, which replaces the menu bar of the single page. Its links to the table
// page are relative to its own folder, so both files must be stored side by side.
QString Kopfseite(const Vorlagenwerte& w)
{
    const QString rahmen = rahmenname(w);
    // The two halves of a link around the anchor name: body opens the quote and ziel closes it.
    // For "carabus" in German, body, anKer0 and ziel give "./body_carabus.htm#anKer0"
    // TARGET="Haupttext"> as one piece.
    const QString body = QLatin1String("\"./body_") + w.dateistamm + QLatin1String(".htm#");
    const QString ziel = QLatin1String("\" TARGET=\"") + rahmen + QLatin1String("\">");
    // Short page names are moved to the right by one hard blank for each character missing to 14:
    // "Carabus" has 7 and gets 7, a name of 14 or more gets none. The last link is left open
    // behind endlinktext and is closed by the next statement.
    QString zeile12 =
        QLatin1String("<TD width=\"100%\" bgcolor=\"#CCFFFF\"><P ALIGN=\"left\"><B><FONT COLOR=\"#0033FF\" "
                      "SIZE=\"+2\" FACE=\"BriemScript,cursive\">")
        + w.schluesseltitel + QLatin1String("</FONT>")
        + QLatin1String("<FONT COLOR=\"#FF6600\" SIZE=\"+2\" FACE=\"BriemScript,cursive\">")
        + QString(QLatin1String("&nbsp;")).repeated(std::max<qsizetype>(0, 14 - w.seitenname.size()))
        + w.seitenname + QLatin1String(" </FONT></B>")
        + QLatin1String("<FONT SIZE=\"3\" FACE=\"Verdana\">&nbsp;&nbsp;&nbsp;&nbsp;<A HREF=\"../html/start.htm\">"
                        "Start</A> &nbsp; <A HREF=")
        + body + QLatin1String("anKer0") + ziel + QLatin1String("Anfang</A> &nbsp; <A HREF=") + body
        + QLatin1String("anKer1") + ziel + QLatin1String("#1</A> &nbsp; <A HREF=") + body
        + QLatin1String("eNDe") + ziel + w.endlinktext;
    // Both arms must close the same open tags, the link, FONT, P and TD; the German one puts the
    // link to the font help in between.
    zeile12 += w.englisch ? QLatin1String("</A></FONT></P></TD>")
                          : QLatin1String("</A>  <A HREF=\"../html/Fonthilfe.htm\"> ? </A></FONT></P></TD>");
    QStringList z;
    // The base target _parent makes links without their own target, such as Start, replace the
    // whole frameset instead of loading into the narrow header frame. The links into the table
    // name its frame and are not affected.
    z << kDoctype40 << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>")
      << QLatin1String("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=") + zeichensatz(w)
             + QLatin1String("\">")
      << QLatin1String("<META ") + kGenerator
      << QLatin1String("<TITLE>") + w.seitenname + QLatin1String(" Bestimmungstabelle</TITLE>")
      << QStringLiteral("<BASE TARGET=\"_parent\">") << stilblock(QStringLiteral(":link { color: rgb(0,102,153);}"))
      << QStringLiteral("<script language=\"JavaScript\">") << QStringLiteral("<!--not for stupid old browsers")
      << QStringLiteral("if (parent.frames.length == 0) {")
      << QLatin1String("location.href=\"../texte/") + w.dateistamm + QLatin1String(".htm\"")
      << QStringLiteral("}") << QStringLiteral("// -->") << QStringLiteral("</script>") << QStringLiteral("</HEAD>")
      << QStringLiteral("<BODY STYLE=\"background-color: rgb(204,255,255);\" TOPMARGIN=0 LEFTMARGIN=0 "
                        "MARGINWIDTH=0 MARGINHEIGHT=0>");
    // Applies to the text behind it, so it has to stand before the table.
    if (!w.englisch)
        z << QStringLiteral("<basefont face=\"Florasym,DejaVu Sans,Arial Unicode MS, Helvetica\">");
    z << QStringLiteral("<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=0 WIDTH=\"100%\">") << QStringLiteral("<TR>")
      << zeile12 << QStringLiteral("</TR>") << QStringLiteral("</TABLE>") << QStringLiteral("</BODY>")
      << QStringLiteral("</HTML>");
    return zeilen(z);
}

} // namespace Vorlagen
