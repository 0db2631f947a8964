#include "settings/dateiliste.h"

#include "editions/edition.h"
#include "platform/sicherespeichern.h"
#include "settings/ini.h"
#include "shared/einstellungen.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLockFile>
#include <QPointer>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The wordings of this file and their English form in lumora_en.ts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Dateiliste)
};

using Menue = QList<QPointer<QAction>>;

QHash<QString, QList<Menue>>& angemeldeteMenues()
{
    static QHash<QString, QList<Menue>> menues;
    return menues;
}

QString schluessel(int nummer)
{
    return QStringLiteral("RecentFile") + QString::number(nummer);
}

// The store as it is on disk: UTF-8 text, "[section]" lines and "key=value"
// lines, the value being everything behind the first "=" as it was put in.
// It is read afresh for every use, so an entry the other edition made a
// moment ago is seen, and written whole through the checked save, so a failed
// write leaves the old lists whole.
struct Abschnitt
{
    QString name;                                // "" for lines before any section
    QList<std::pair<QString, QString>> werte;    // in stored order
};

using Speicher = QList<Abschnitt>;

Speicher zerlegen(const QString& text)
{
    Speicher speicher{Abschnitt{}};
    for (QStringView zeile : QStringView(text).split(u'\n')) {
        // Every CR at a line's end goes: a value written again ends its line
        // with LF alone and reads the same.
        while (zeile.endsWith(u'\r'))
            zeile.chop(1);
        const QStringView gestutzt = zeile.trimmed();
        if (gestutzt.startsWith(u'[') && gestutzt.endsWith(u']')) {
            speicher.append(Abschnitt{gestutzt.sliced(1, gestutzt.size() - 2).trimmed().toString(), {}});
            continue;
        }
        const qsizetype gleich = zeile.indexOf(u'=');
        if (gleich > 0 && !gestutzt.startsWith(u';'))
            speicher.last().werte.append({zeile.first(gleich).trimmed().toString(),
                                          zeile.sliced(gleich + 1).toString()});
    }
    return speicher;
}

QString zusammensetzen(const Speicher& speicher)
{
    QString text;
    for (const Abschnitt& a : speicher) {
        const bool vorAllen = &a == &speicher.constFirst();
        if (vorAllen && a.werte.isEmpty())
            continue;
        if (!text.isEmpty())
            text += u'\n';
        // A section of no name after others keeps its "[]": its values
        // would otherwise join the section before.
        if (!vorAllen)
            text += u'[' + a.name + QStringLiteral("]\n");
        for (const auto& [s, w] : a.werte)
            text += s + u'=' + w + u'\n';
    }
    return text;
}

// The store's text; "" when there is none yet, no value when it cannot be read.
std::optional<QString> speicherLesen(const QString& pfad, QString* fehler = nullptr)
{
    QFile datei(pfad);
    if (!datei.exists())
        return QString();
    if (!datei.open(QIODevice::ReadOnly)) {
        if (fehler)
            *fehler = Text::tr("Die Datei %1 kann nicht gelesen werden: %2").arg(pfad, datei.errorString());
        return std::nullopt;
    }
    return QString::fromUtf8(datei.readAll());
}

// The first section of that name.
const Abschnitt* abschnittIn(const Speicher& speicher, const QString& name)
{
    const auto it = std::find_if(speicher.begin(), speicher.end(),
                                 [&](const Abschnitt& a) { return !name.isEmpty() && a.name == name; });
    return it == speicher.end() ? nullptr : &*it;
}

// The value of the first key of that name, or no value.
std::optional<QString> wertIn(const Abschnitt* abschnitt, const QString& name)
{
    if (!abschnitt)
        return std::nullopt;
    for (const auto& [s, w] : abschnitt->werte)
        if (s == name)
            return w;
    return std::nullopt;
}

void wertSetzen(Abschnitt& abschnitt, const QString& name, const QString& wert)
{
    for (auto& [s, w] : abschnitt.werte) {
        if (s == name) {
            w = wert;
            return;
        }
    }
    abschnitt.werte.append({name, wert});
}

// The entries of one list, in stored order.
QStringList werteVon(const Abschnitt* abschnitt)
{
    QStringList eintraege;
    for (int k = 1; k <= kDateilistenlaenge; ++k)
        if (const auto wert = wertIn(abschnitt, schluessel(k)))
            eintraege.append(*wert);
    return eintraege;
}

bool melde(QString* fehler, const QString& text)
{
    if (fehler)
        *fehler = text;
    return false;
}

// The list with `eintrag` on top, moved in its section of the store: the
// entries before follow in their order, less an equal one and empty ones,
// and a list with gaps ("RecentFile2" missing) closes them.
void eintragOben(Abschnitt& liste, const QString& eintrag)
{
    QStringList neu{eintrag};
    for (const QString& wert : werteVon(&liste))
        if (!wert.isEmpty() && wert != eintrag && neu.size() < kDateilistenlaenge)
            neu.append(wert);
    for (int k = 1; k <= kDateilistenlaenge; ++k) {
        if (k <= neu.size())
            wertSetzen(liste, schluessel(k), neu[k - 1]);
        else
            liste.werte.removeIf([&](const auto& paar) { return paar.first == schluessel(k); });
    }
}

// Puts the entry into the store under the lock both editions take, on the
// lists as they are on disk now.
bool speichern(const QString& eintrag, const QString& abschnitt, QString* fehler)
{
    const QString pfad = Dateilisten_Datei();
    if (eintrag.contains(u'\n') || eintrag.contains(u'\r'))
        return melde(fehler, Text::tr("Der Eintrag „%1“ enthält einen Zeilenumbruch.").arg(eintrag));
    if (!QDir().mkpath(Einstellungsverzeichnis()))
        return melde(fehler, Text::tr("Der Ordner %1 kann nicht angelegt werden.").arg(Einstellungsverzeichnis()));

    QLockFile sperre(pfad + QStringLiteral(".lock"));
    if (QString grund; !sperreNehmen(sperre, pfad, &grund))
        return melde(fehler, grund);
    const std::optional<QString> alt = speicherLesen(pfad, fehler);
    if (!alt)
        return false;
    Speicher speicher = zerlegen(*alt);
    auto liste = std::find_if(speicher.begin(), speicher.end(),
                              [&](const Abschnitt& a) { return a.name == abschnitt; });
    if (liste == speicher.end())
        liste = speicher.insert(speicher.end(), Abschnitt{abschnitt, {}});
    eintragOben(*liste, eintrag);
    const QString neu = zusammensetzen(speicher);
    if (neu == *alt)
        return true;
    return dateiSchreiben(pfad, neu.toUtf8(), fehler);
}

} // namespace

QString Dateilisten_Datei()
{
    return Einstellungsverzeichnis() + QStringLiteral("/Lumora.conf");
}

QStringList Dateiliste_lesen(const QString& abschnitt)
{
    const Speicher speicher = zerlegen(speicherLesen(Dateilisten_Datei()).value_or(QString()));
    return werteVon(abschnittIn(speicher, abschnitt));
}

QString Dateiliste_Beschriftung(int index, const QString& eintrag)
{
    return QLatin1Char('&') + QString::number(index + 1) + QStringLiteral("   ") + eintrag;
}

QString Dateiliste_Eintrag(const QString& beschriftung)
{
    return beschriftung.mid(5);
}

void Dateiliste_anmelden(const QString& abschnitt, const QList<QAction*>& eintraege)
{
    Menue menue;
    for (QAction* a : eintraege)
        menue.append(a);
    angemeldeteMenues()[abschnitt].append(menue);
}

void Dateiliste_zeigen(const QString& abschnitt)
{
    const Speicher speicher = zerlegen(speicherLesen(Dateilisten_Datei()).value_or(QString()));
    const Abschnitt* liste = abschnittIn(speicher, abschnitt);
    if (wertIn(liste, schluessel(1)).value_or(QString()).isEmpty())
        return;
    const QStringList eintraege = werteVon(liste);

    if (abschnitt == Edition::aktuell().listeBildeditor)
        Einstellungen.Bildeditor_Programm = eintraege.constFirst();

    auto it = angemeldeteMenues().find(abschnitt);
    if (it == angemeldeteMenues().end())
        return;
    QList<Menue>& menues = it.value();
    // Menus of windows that have closed drop out.
    menues.removeIf([](const Menue& m) {
        return std::all_of(m.begin(), m.end(), [](const QPointer<QAction>& a) { return a.isNull(); });
    });
    for (const Menue& menue : menues) {
        const int anzahl = std::min<int>(eintraege.size(), menue.size());
        for (int i = 0; i < anzahl; ++i) {
            if (QAction* a = menue[i].data()) {
                a->setText(Dateiliste_Beschriftung(i, eintraege[i]));
                a->setData(eintraege[i]);
                a->setVisible(true);
            }
        }
    }
}

bool Dateiliste_eintragen(const QString& eintrag, const QString& abschnitt, QString* fehler)
{
    const bool ok = speichern(eintrag, abschnitt, fehler);
    Dateiliste_zeigen(abschnitt);
    return ok;
}
