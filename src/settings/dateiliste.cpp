#include "settings/dateiliste.h"

#include "editions/edition.h"
#include "settings/ini.h"
#include "shared/einstellungen.h"

#include <QAction>
#include <QDir>
#include <QHash>
#include <QLockFile>
#include <QPointer>
#include <QSettings>

#include <algorithm>

namespace {

// Both editions put entries into the same lists; one of them at a time.
constexpr int kSperrfristMs = 10000;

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

// The values of the group `speicher` stands in, in stored order.
QStringList werteVon(const QSettings& speicher)
{
    QStringList eintraege;
    for (int k = 1; k <= kDateilistenlaenge; ++k)
        if (speicher.contains(schluessel(k)))
            eintraege.append(speicher.value(schluessel(k)).toString());
    return eintraege;
}

} // namespace

QString Dateilisten_Datei()
{
    return Einstellungsverzeichnis() + QStringLiteral("/Lumora.conf");
}

QStringList Dateiliste_lesen(const QString& abschnitt)
{
    QSettings speicher(Dateilisten_Datei(), QSettings::IniFormat);
    speicher.beginGroup(abschnitt);
    return werteVon(speicher);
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
    QSettings speicher(Dateilisten_Datei(), QSettings::IniFormat);
    speicher.beginGroup(abschnitt);
    if (speicher.value(schluessel(1)).toString().isEmpty())
        return;
    const QStringList eintraege = werteVon(speicher);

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
                a->setVisible(true);
            }
        }
    }
}

bool Dateiliste_eintragen(const QString& eintrag, const QString& abschnitt)
{
    bool ok = false;
    {
        QDir().mkpath(Einstellungsverzeichnis());
        QLockFile sperre(Dateilisten_Datei() + QStringLiteral(".eintrag.lock"));
        if (sperre.tryLock(kSperrfristMs)) {
            QSettings speicher(Dateilisten_Datei(), QSettings::IniFormat);
            speicher.beginGroup(abschnitt);
            const QStringList werte = werteVon(speicher);
            // Entries above the one already listed move down one place; a new
            // entry, or one that was last, moves all of them (the fifth drops out).
            const qsizetype p = werte.indexOf(eintrag) + 1;
            const qsizetype s = (p > 0 && p < werte.size()) ? p - 1 : kDateilistenlaenge - 1;
            for (qsizetype k = s; k >= 1; --k) {
                const QString wert = speicher.value(schluessel(int(k))).toString();
                if (!wert.isEmpty() && wert != eintrag)
                    speicher.setValue(schluessel(int(k + 1)), wert);
            }
            speicher.setValue(schluessel(1), eintrag);
            speicher.endGroup();
            speicher.sync();
            ok = speicher.status() == QSettings::NoError;
        }
    }
    Dateiliste_zeigen(abschnitt);
    return ok;
}
