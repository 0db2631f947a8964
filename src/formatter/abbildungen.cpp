/*
 * Turns bracketed picture names in a key text into numbered figure references and keeps the figure
 * list they count into. Abbildungen_formatieren() goes through the buffer from one "[" to the
 * next, looks each name up in an Abbildungsindex, appends the unknown ones and writes the list
 * position plus one into the text. Lookups compare names by vergleichsform(), while
 * Abbildungsname() makes the form that is stored. The numbers in the text are list positions, so
 * entries are appended or replaced here but never moved or removed.
 */
#include "formatter/abbildungen.h"

#include "editions/edition.h"
#include "formatter/formatierlauf.h"
#include "formatter/weblinks.h"
#include "platform/farben.h"
#include "platform/pfad.h"
#include "platform/richbox.h"
#include "shared/abbildungsnummer.h"
#include "shared/einstellungen.h"
#include "shared/texttabelle.h"

namespace {

// The German stored form: full paths cut to what lies below the group's
// picture folder or the base directory.
QString geschnitten(const QString& name, const QString& gruppenordner,
                    const QString& stammverzeichnis)
{
    if (!Pfad::istAbsolut(name))
        return name;
    QString pfad = name;
    if (Pfad::hatLaufwerk(name) && !stammverzeichnis.isEmpty()) {
        if (const auto abgebildet = Pfad::laufwerkAbbilden(name, stammverzeichnis))
            pfad = *abgebildet;
    }
    pfad = Pfad::nativ(pfad);

    const QString gruppe = Pfad::nativ(gruppenordner);
    const qsizetype inGruppe = gruppe.isEmpty() ? -1 : pfad.indexOf(gruppe, 0, Qt::CaseInsensitive);
    // Tested before the base directory: when the group's folder lies inside it, both match, and
    // this one cuts more away.
    if (inGruppe >= 0) {
        const QString bilder = QStringLiteral("/bilder/");
        const qsizetype b = pfad.lastIndexOf(bilder, -1, Qt::CaseInsensitive);
        // With the group folder "/daten/kaefer", "/daten/kaefer/bilder/a.jpg" becomes "a.jpg",
        // while "/daten/kaefer/skizze/a.jpg", which has no picture folder in it, becomes
        // "/skizze/a.jpg".
        return b >= 0 ? pfad.mid(b + bilder.size()) : pfad.mid(inGruppe + gruppe.size());
    }
    const QString stamm = Pfad::nativ(stammverzeichnis);
    const qsizetype inStamm = stamm.isEmpty() ? -1 : pfad.indexOf(stamm, 0, Qt::CaseInsensitive);
    if (inStamm >= 0)
        return pfad.mid(inStamm + stamm.size());
    return pfad;
}

QString vergleichsform(const QString& name, const QString& gruppenordner,
                       const QString& stammverzeichnis)
{
    // Names are cut here in both editions, although the English one stores them uncut. So a full
    // path into the picture folder and the bare file name count as one figure, whatever their
    // letter case.
    return Pfad::nativ(geschnitten(name, gruppenordner, stammverzeichnis)).toUpper();
}

// `eintrag` with each of its segments in the letters of the file it names,
// found as the key's figures are found; as it is when it names none.
QString wieAufDerPlatte(const QString& eintrag, const QString& gruppenordner, const QString& stammverzeichnis,
                        Pfad::Ordnerabbild& ordner)
{
    std::optional<QString> datei;
    if (Edition::aktuell().englisch()) {
        if (!gruppenordner.isEmpty())
            datei = ordner.imOrdner(Pfad::verbinden(gruppenordner, QStringLiteral("bilder")), eintrag);
    } else if (!Pfad::istAbsolut(eintrag)) {
        datei = ordner.abbildung(eintrag, gruppenordner, stammverzeichnis);
    }
    if (!datei)
        return eintrag;
    // The file's path ends in the entry's segments, back to front.
    const QStringList platte = datei->split(u'/', Qt::SkipEmptyParts);
    QString ergebnis = eintrag;
    qsizetype k = platte.size();
    // An entry "Kaefer\ABB1.JPG" whose file ends in "kaefer/Abb1.jpg" becomes "kaefer\Abb1.jpg":
    // the entry's own separators stay. Going backwards, a replacement moves nothing that is still
    // to be visited. Empty segments and "." use up no segment of the file's path, and a segment
    // that differs in more than case is left alone.
    for (qsizetype ende = ergebnis.size(); ende > 0 && k > 0;) {
        qsizetype anfang = ende;
        while (anfang > 0 && ergebnis[anfang - 1] != u'/' && ergebnis[anfang - 1] != u'\\')
            --anfang;
        const qsizetype laenge = ende - anfang;
        if (laenge > 0 && QStringView(ergebnis).mid(anfang, laenge) != QLatin1String(".")) {
            const QString& neu = platte[--k];
            if (neu.compare(QStringView(ergebnis).mid(anfang, laenge), Qt::CaseInsensitive) == 0)
                ergebnis.replace(anfang, laenge, neu);
        }
        ende = anfang - 1;
    }
    return ergebnis;
}

void auswaehlen(RichBox& puffer, qsizetype anfang, qsizetype laenge)
{
    puffer.setSelStart(static_cast<int>(anfang));
    puffer.setSelLength(static_cast<int>(laenge));
}

} // namespace

QString Abbildungsname(const QString& name, const QString& gruppenordner,
                       const QString& stammverzeichnis, Pfad::Ordnerabbild* ordner)
{
    const QString eintrag =
        Edition::aktuell().englisch() ? name : geschnitten(name, gruppenordner, stammverzeichnis);
    return ordner ? wieAufDerPlatte(eintrag, gruppenordner, stammverzeichnis, *ordner) : eintrag;
}

int Abbildung_suchen(const QStringList& liste, const QString& name,
                     const QString& gruppenordner, const QString& stammverzeichnis)
{
    // Works out the form of each entry anew at every call; for many lookups in one list,
    // Abbildungsindex keeps the forms.
    const QString gesucht = vergleichsform(name, gruppenordner, stammverzeichnis);
    for (qsizetype i = 0; i < liste.size(); ++i) {
        if (vergleichsform(liste.at(i), gruppenordner, stammverzeichnis) == gesucht)
            return static_cast<int>(i);
    }
    return -1;
}

QString Abbildungsname_fuer(const QString& name, const QString& datei)
{
    // The folder part stays as `name` writes it, its separator included; only the file name is
    // exchanged.
    const QString ordner = name.left(name.size() - Pfad::dateiname(name).size());
    return Pfad::wieGefunden(ordner + Pfad::dateiname(datei), datei);
}

QList<Abbildungsverweis> Abbildungsverweise(const QString& rohtext, const QString& eintrag,
                                            const QString& gruppenordner, const QString& stammverzeichnis)
{
    const QString gesucht = vergleichsform(eintrag, gruppenordner, stammverzeichnis);
    QList<Abbildungsverweis> verweise;
    for (qsizetype a = rohtext.indexOf(u'['); a >= 0; a = rohtext.indexOf(u'[', a + 1)) {
        const qsizetype zu = rohtext.indexOf(u']', a + 1);
        if (zu < 0)
            break;
        const QString name = rohtext.mid(a + 1, zu - a - 1);
        // Prepending lists the references from the back of the text, so replacing one of them
        // leaves the positions of those that follow in the list valid.
        if (vergleichsform(name, gruppenordner, stammverzeichnis) == gesucht)
            verweise.prepend({a + 1, zu - a - 1, name});
        a = zu;
    }
    return verweise;
}

Abbildungsindex::Abbildungsindex(QStringList& liste, const QString& gruppenordner,
                                 const QString& stammverzeichnis)
    : m_liste(liste), m_gruppenordner(gruppenordner), m_stammverzeichnis(stammverzeichnis)
{
    // m_formen runs parallel to the list, and m_erste gives the first position of each form. Both
    // hold only as long as the list is changed through anhaengen() and ersetzen() alone.
    m_formen.reserve(liste.size());
    for (qsizetype i = 0; i < liste.size(); ++i) {
        m_formen.append(form(liste.at(i)));
        if (!m_erste.contains(m_formen.last()))   // an earlier entry stays first
            m_erste.insert(m_formen.last(), static_cast<int>(i));
    }
}

QString Abbildungsindex::form(const QString& name) const
{
    return vergleichsform(name, m_gruppenordner, m_stammverzeichnis);
}

int Abbildungsindex::suchen(const QString& name) const
{
    return m_erste.value(form(name), -1);
}

int Abbildungsindex::anhaengen(const QString& eintrag)
{
    const int position = static_cast<int>(m_liste.size());
    m_liste.append(eintrag);
    m_formen.append(form(eintrag));
    if (!m_erste.contains(m_formen.last()))
        m_erste.insert(m_formen.last(), position);
    return position;
}

void Abbildungsindex::ersetzen(int position, const QString& eintrag)
{
    m_liste[position] = eintrag;
    const QString neu = form(eintrag);
    const QString alt = m_formen.at(position);
    // Only the spelling changed, as when a full path gives way to its cut name: the positions stay
    // right.
    if (neu == alt)
        return;
    m_formen[position] = neu;
    // With the forms A, B, A, replacing entry 0 by B moves A's first position to 2 and B's from 1
    // to 0.
    if (m_erste.value(alt) == position) {
        // The next entry of the old form, if any, is now the first.
        const qsizetype naechste = m_formen.indexOf(alt, position + 1);
        if (naechste >= 0)
            m_erste.insert(alt, static_cast<int>(naechste));
        else
            m_erste.remove(alt);
    }
    const auto da = m_erste.constFind(neu);
    if (da == m_erste.constEnd() || *da > position)
        m_erste.insert(neu, position);
}

void Abbildungen_formatieren(Formatierlauf& lauf)
{
    Formatierziel& ziel = lauf.ziel;
    RichBox& puffer = lauf.puffer;
    QStringList& liste = ziel.abbildungsliste();
    // The album's marks are set once the pass has come to its end: a
    // cancelled run leaves them as they were.
    QList<int> marken;
    const Edition& edition = Edition::aktuell();
    const QString praefix = edition.abbildungsverweis;   // "[Abb."
    const QString gruppenordner = ziel.eintrag().Gruppenordner;
    const QString stamm = Einstellungen.Stammverzeichnis;
    const bool album = ziel.eintrag().Albumnummer >= 1;
    Webbilder::Meldungen meldungen;

    const RichBox::FindOptions genau = RichBox::FindOption::MatchCase | RichBox::FindOption::NoHighlight;
    Abbildungsindex index(liste, gruppenordner, stamm);
    Pfad::Ordnerabbild ordner;
    int q = puffer.find(QStringLiteral("["), 0, genau);
    while (q >= 0 && Lauf_weiter(lauf, q)) {
        const int ende = puffer.find(QStringLiteral("]"), q + 1, genau);
        // A "[" that nothing closes is no reference, and no later one can be
        // closed either: the rest of the text stays as written.
        if (ende < 0)
            break;
        auswaehlen(puffer, q, ende - q + 1);
        // The whole span is styled before its name is looked up, so a reference whose picture
        // cannot be fetched stands out as well.
        puffer.setSelZeichen({.bold = true, .farbe = Farben::palette(4)});
        const QString spanne = puffer.ausschnitt(q, ende - q + 1);

        // In "[x [Abb.3]" the span from the first bracket contains the prefix but does not start
        // with it, so it yields no number and stays untouched. The search then goes on one
        // character later and finds "[Abb.3]" itself.
        if (spanne.contains(praefix)) {
            // Already numbered: figure N keeps its number and its thumbnail
            // is marked; the text stays as it is even when N is unknown.
            const int n = spanne.startsWith(praefix) ? Abbildungsnummer(spanne.mid(praefix.size())) : 0;
            if (album && n >= 1 && n <= liste.size())
                marken.append(n);
        } else {
            QString name = spanne.mid(1, spanne.size() - 2);
            bool vorhanden = true;
            if (Webbilder::istWebadresse(name)) {
                // Without the picture the reference stays as written.
                name = Webbilder::holen(name, lauf, Webbilder::Seitenbild::NurErstes, meldungen).dateiname;
                // The buffer, list and album may be gone with the window.
                if (lauf.Abgebrochen)
                    return;
                vorhanden = !name.isEmpty();
            }
            if (vorhanden) {
                // A picture named several times is found again here and gets the same number each
                // time.
                int i = index.suchen(name);
                if (i < 0) {
                    // A new figure is not put among the marks; the flag reports it instead.
                    i = index.anhaengen(Abbildungsname(name, gruppenordner, stamm, &ordner));
                    lauf.Abbildungen_neu = true;
                } else {
                    // The entry takes on the stored form of the full path but keeps its position,
                    // so numbers already given stay true.
                    if (!edition.englisch() && Pfad::istAbsolut(name))
                        index.ersetzen(i, Abbildungsname(name, gruppenordner, stamm, &ordner));
                    if (album)
                        marken.append(i + 1);
                }
                auswaehlen(puffer, q + 1, ende - q - 1);
                // The brackets are outside the selection, hence the prefix without its "[":
                // "[kaefer.jpg]" as the first figure becomes "[Abb.1]" in the German edition.
                puffer.setSelText(praefix.mid(1) + QString::number(i + 1));
            }
        }

        puffer.setSelStart(puffer.length());
        // `ende` no longer fits once the text was replaced, but q does, as only text behind it
        // changed.
        q = puffer.find(QStringLiteral("["), q + 1, genau);
    }
    // The marks are set afresh for what this run formats.
    if (album && !lauf.Abgebrochen) {
        ziel.abbildungsmarkenLoeschen();
        for (int n : marken) {
            // A figure whose mark cannot be set is treated like a new one.
            if (!ziel.abbildungMarkieren(n))
                lauf.Abbildungen_neu = true;
        }
    }
    // Messages about web pictures are gathered over the run and given out once here; the return
    // after a cancelled fetch skips them.
    Webbilder::melden(meldungen);
}
