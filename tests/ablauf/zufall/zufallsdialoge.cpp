/*
 * Answers the program's dialogs by drawing from a random generator that the caller owns and
 * shares, so the same seed and the same order of draws give the same answers. The object puts
 * itself in place as the current Dialoge instance while it lives and restores the former one at
 * its end. Each question or choice is drawn first and then handed to merken, which logs it and
 * tells the listener before the answer goes back to the program. Invented file and folder names
 * take their number from one counter, so no number is given out twice.
 */
#include "ablauf/zufall/zufallsdialoge.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFont>
#include <QPrinter>
#include <QRegularExpression>

namespace {

QString knoepfeName(Dialoge::Knoepfe k)
{
    switch (k) {
    case Dialoge::Knoepfe::Ok: return QStringLiteral("Ok");
    case Dialoge::Knoepfe::OkAbbrechen: return QStringLiteral("Ok/Abbrechen");
    case Dialoge::Knoepfe::JaNein: return QStringLiteral("Ja/Nein");
    case Dialoge::Knoepfe::JaNeinAbbrechen: return QStringLiteral("Ja/Nein/Abbrechen");
    case Dialoge::Knoepfe::WiederholenAbbrechen: return QStringLiteral("Wiederholen/Abbrechen");
    }
    // A value without a case gets an empty name. The switch has no default, so the compiler can
    // warn when an enumerator is added.
    return QString();
}

QString antwortName(Dialoge::Antwort a)
{
    switch (a) {
    case Dialoge::Antwort::Ok: return QStringLiteral("Ok");
    case Dialoge::Antwort::Abbrechen: return QStringLiteral("Abbrechen");
    case Dialoge::Antwort::Ja: return QStringLiteral("Ja");
    case Dialoge::Antwort::Nein: return QStringLiteral("Nein");
    case Dialoge::Antwort::Wiederholen: return QStringLiteral("Wiederholen");
    }
    return QString();
}

// Keeps a question on one line of the log. A text over 120 characters is cut to 117 plus three
// dots, which makes 120 again.
QString einzeilig(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.size() > 120 ? text.left(117) + QStringLiteral("...") : text;
}

// Swallows the progress reports, so a wait leaves nothing in the log but the line written in
// warten.
struct StilleWarteanzeige : Warteanzeige
{
    void stand(qint64, qint64) override {}
};

} // namespace

// The former instance is read before setzen replaces it. The generator is held by reference and
// must outlive this object; kopie must be a cleaned path without a slash at its end, because
// ordnerInDerKopie compares it as text.
Zufallsdialoge::Zufallsdialoge(std::mt19937& zufall, QString kopie, std::function<void(const QString&)> protokoll)
    : m_zufall(zufall), m_kopie(std::move(kopie)), m_protokoll(std::move(protokoll)), m_vorher(&Dialoge::instanz())
{
    Dialoge::setzen(this);
}

Zufallsdialoge::~Zufallsdialoge()
{
    Dialoge::setzen(m_vorher == this ? nullptr : m_vorher);
}

// Gives 0 to anzahl - 1. anzahl must be at least 1, as the distribution needs a lower bound no
// greater than the upper one; callers test their lists for being empty first.
int Zufallsdialoge::wuerfeln(int anzahl)
{
    return std::uniform_int_distribution<int>(0, anzahl - 1)(m_zufall);
}

// With 25, the draws 0 to 24 of 0 to 99 cancel. While zumEnde is set no number is drawn here at
// all, which shifts the draws that follow.
bool Zufallsdialoge::abbrechen(int prozent)
{
    return !zumEnde && wuerfeln(100) < prozent;
}

void Zufallsdialoge::merken(Antwortprotokoll eintrag)
{
    QString zeile = QStringLiteral("    Dialog \"%1\"").arg(einzeilig(eintrag.text));
    // An empty value means cancelled only for entries marked as a file dialog. An input box that
    // was cancelled falls to the other branch and shows its buttons and the answer.
    if (eintrag.datei || !eintrag.wert.isEmpty())
        zeile += eintrag.wert.isEmpty() ? QStringLiteral(" -> abgebrochen") : QStringLiteral(" -> \"%1\"").arg(eintrag.wert);
    else
        zeile += QStringLiteral(" [%1] -> %2").arg(knoepfeName(eintrag.knoepfe), antwortName(eintrag.antwort));
    m_protokoll(zeile);
    // The listener runs while the program still waits for its answer, so it can take note of a
    // save or a deletion before any file changes.
    if (beiAntwort)
        beiAntwort(eintrag);
}

Dialoge::Antwort Zufallsdialoge::meldung(const QString& text, const QString&, Knoepfe knoepfe, Symbol)
{
    QList<Antwort> angeboten;
    switch (knoepfe) {
    case Knoepfe::Ok: angeboten = {Antwort::Ok}; break;
    case Knoepfe::OkAbbrechen: angeboten = {Antwort::Ok, Antwort::Abbrechen}; break;
    case Knoepfe::JaNein: angeboten = {Antwort::Ja, Antwort::Nein}; break;
    case Knoepfe::JaNeinAbbrechen: angeboten = {Antwort::Ja, Antwort::Nein, Antwort::Abbrechen}; break;
    // Retrying forever would never end the step.
    case Knoepfe::WiederholenAbbrechen: angeboten = {Antwort::Abbrechen}; break;
    }
    // The size test keeps the single answer of the retry box, so the list never becomes empty.
    // With both switches set, Ja/Nein/Abbrechen shrinks to Ja/Nein here and to Nein below.
    if (zumEnde && angeboten.size() > 1)
        angeboten.removeAll(Antwort::Abbrechen);
    if (nurNein && angeboten.contains(Antwort::Nein))
        angeboten = {Antwort::Nein};
    const Antwort antwort = angeboten[wuerfeln(static_cast<int>(angeboten.size()))];
    merken({text, knoepfe, antwort, QString(), false});
    return antwort;
}

// An empty entry confirmed with Ok and a cancelled box are different results: the first is an
// empty string, the second no value.
std::optional<QString> Zufallsdialoge::eingabe(const QString& text, const QString&, const QString& vorgabe)
{
    std::optional<QString> wert;
    if (!abbrechen(25)) {
        switch (wuerfeln(6)) {
        case 0: wert = vorgabe; break;
        case 1: wert = QString(); break;
        case 2: wert = QString::number(1 + wuerfeln(12)); break;
        case 3: wert = QStringLiteral("neu%1.txt").arg(++m_neueNamen); break;
        case 4: wert = QStringLiteral("Carabus"); break;
        default: wert = QStringLiteral("x#1 ...2 ä"); break;
        }
    }
    Antwortprotokoll e{text, Knoepfe::OkAbbrechen, wert ? Antwort::Ok : Antwort::Abbrechen, wert.value_or(QString()), false};
    // Without this mark merken would log a confirmed empty entry in the same form as a message
    // box, and the entered value would not show.
    if (wert && wert->isEmpty())
        e.wert = QStringLiteral("<leer>");
    merken(e);
    return wert;
}

// Takes the wildcards out of the filter text: "Text (*.txt;*.rtf)" gives *.txt and *.rtf. A filter
// without a wildcard admits every file.
QStringList Zufallsdialoge::passendeDateien(const QString& filter) const
{
    QStringList muster;
    static const QRegularExpression stern(QStringLiteral("\\*(\\.[^\\s;)]+)?"));
    for (auto it = stern.globalMatch(filter); it.hasNext();)
        muster << it.next().captured(0);
    if (muster.isEmpty())
        muster << QStringLiteral("*");
    QStringList dateien;
    QDirIterator it(m_kopie, muster, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        dateien << it.next();
    // The order in which a directory is read is not fixed. Sorting lets the same draw pick the
    // same file when a seed is replayed.
    dateien.sort();
    return dateien;
}

// cleanPath resolves ".." before the comparison, and the added slash keeps a neighbour out: for
// the copy /tmp/a, the folder /tmp/ab does not count as inside. Anything outside falls back to the
// copy's root.
QString Zufallsdialoge::ordnerInDerKopie(const QString& vorschlag) const
{
    const QString ordner = QFileInfo(vorschlag).isDir() ? vorschlag : QFileInfo(vorschlag).path();
    const QString sauber = QDir::cleanPath(ordner);
    if (!vorschlag.isEmpty() && (sauber == m_kopie || sauber.startsWith(m_kopie + QLatin1Char('/'))))
        return sauber;
    return m_kopie;
}

std::optional<QString> Zufallsdialoge::dateiOeffnen(const Dateiauswahl& auswahl)
{
    std::optional<QString> wert;
    const QStringList dateien = passendeDateien(auswahl.filter);
    if (!abbrechen(25)) {
        // Four draws in five take an existing file. The fifth, or a filter nothing fits, gives a
        // path with a fresh number instead.
        if (!dateien.isEmpty() && wuerfeln(5) > 0)
            wert = dateien[wuerfeln(static_cast<int>(dateien.size()))];
        else
            wert = ordnerInDerKopie(auswahl.verzeichnis) + QStringLiteral("/fehlt%1.txt").arg(++m_neueNamen);
    }
    merken({auswahl.titel, Knoepfe::Ok, Antwort::Ok, wert.value_or(QString()), true});
    return wert;
}

std::optional<QStringList> Zufallsdialoge::dateienOeffnen(const Dateiauswahl& auswahl)
{
    std::optional<QStringList> wert;
    const QStringList dateien = passendeDateien(auswahl.filter);
    // With no fitting file the dialog counts as cancelled, even while zumEnde is set.
    if (!abbrechen(25) && !dateien.isEmpty()) {
        QStringList gewaehlt;
        const int anzahl = 1 + wuerfeln(3);
        for (int i = 0; i < anzahl; ++i) {
            const QString d = dateien[wuerfeln(static_cast<int>(dateien.size()))];
            // A file drawn twice is kept once, so three draws may give fewer than three names.
            if (!gewaehlt.contains(d))
                gewaehlt << d;
        }
        wert = gewaehlt;
    }
    merken({auswahl.titel, Knoepfe::Ok, Antwort::Ok, wert ? wert->join(QLatin1Char(',')) : QString(), true});
    return wert;
}

std::optional<QString> Zufallsdialoge::dateiSpeichern(const Dateiauswahl& auswahl)
{
    std::optional<QString> wert;
    if (!abbrechen(25)) {
        const QString ordner = ordnerInDerKopie(auswahl.verzeichnis);
        // Only the name part of the suggestion is used, so a path in it cannot lead out of the
        // chosen folder. About half the time it is replaced by a new name.
        QString name = QFileInfo(auswahl.dateiname).fileName();
        if (name.isEmpty() || wuerfeln(2) == 0) {
            const QString endung = auswahl.endung.isEmpty() ? QStringLiteral("txt") : auswahl.endung;
            name = QStringLiteral("neu%1.%2").arg(++m_neueNamen).arg(endung);
        }
        wert = ordner + QLatin1Char('/') + name;
    }
    merken({auswahl.titel, Knoepfe::Ok, Antwort::Ok, wert.value_or(QString()), true, true});
    return wert;
}

std::optional<QString> Zufallsdialoge::ordnerWaehlen(const QString& titel, const QString& start)
{
    std::optional<QString> wert;
    if (!abbrechen(25)) {
        if (wuerfeln(2) == 0) {
            wert = ordnerInDerKopie(start);
        } else {
            wert = m_kopie + QStringLiteral("/ordner%1").arg(++m_neueNamen);
            // The new folder exists before the program gets its path, as one picked in a real
            // folder dialog would.
            QDir().mkpath(*wert);
        }
    }
    merken({titel, Knoepfe::Ok, Antwort::Ok, wert.value_or(QString()), true});
    return wert;
}

std::optional<QFont> Zufallsdialoge::schriftWaehlen(const QFont&)
{
    std::optional<QFont> wert;
    if (!abbrechen(30))
        wert = QFont(QStringLiteral("DejaVu Sans"), 6 + wuerfeln(14));
    // The file mark is set although this is no file dialog: it makes merken log the value or the
    // cancel instead of buttons. The printer and list choices below use it the same way.
    merken({QStringLiteral("Schrift"), Knoepfe::Ok, Antwort::Ok,
            wert ? QStringLiteral("DejaVu Sans %1").arg(wert->pointSize()) : QString(), true});
    return wert;
}

// The callback for cancelling is dropped, so a wait is never broken off from here.
std::unique_ptr<Warteanzeige> Zufallsdialoge::warten(const QString& text, std::function<void()>)
{
    m_protokoll(QStringLiteral("    Warten \"%1\"").arg(einzeilig(text)));
    return std::make_unique<StilleWarteanzeige>();
}

bool Zufallsdialoge::druckerWaehlen(QPrinter& drucker)
{
    const bool drucken = !abbrechen(50);
    QString datei;
    if (drucken) {
        // Printing goes to a PDF file inside the copy, so no printer is needed and nothing is
        // written elsewhere.
        datei = m_kopie + QStringLiteral("/druck%1.pdf").arg(++m_neueNamen);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(datei);
        drucker.setResolution(150);
    }
    merken({QStringLiteral("Drucker"), Knoepfe::Ok, Antwort::Ok, datei, true});
    return drucken;
}

std::optional<int> Zufallsdialoge::auswahl(const QString& text, const QString&, const QStringList& eintraege, int)
{
    std::optional<int> wert;
    if (!eintraege.isEmpty() && !abbrechen(25))
        wert = wuerfeln(static_cast<int>(eintraege.size()));
    merken({text, Knoepfe::OkAbbrechen, wert ? Antwort::Ok : Antwort::Abbrechen,
            wert ? eintraege[*wert] : QString(), true});
    return wert;
}
