#include "ablauf/zufall/schluesselaufsicht.h"

#include "platform/cp1252.h"
#include "platform/pfad.h"
#include "platform/richbox.h"
#include "shared/einstellungen.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString schluessel(const QString& pfad)
{
    return QDir::cleanPath(pfad);
}

// The file a key window's record or a save dialog's choice names, as the
// program writes it: a name in another letter case than the file on disk
// ("CARABUS.TXT" from a reference, offered again by Save As) is that file.
QString dateiVon(const QString& pfad)
{
    return schluessel(Pfad::aufloesen(pfad, Einstellungen.Stammverzeichnis, true).value_or(pfad));
}

QString textpfad(int i)
{
    return dateiVon(Texttabelle::programm()[i].Pfad);
}

// Control characters written as escapes, for the report.
QString sichtbar(const QByteArray& bytes)
{
    QString text;
    for (const QChar c : cp1252::dekodieren(bytes)) {
        if (c == u'\r')
            text += QStringLiteral("\\r");
        else if (c == u'\n')
            text += QStringLiteral("\\n");
        else if (c == u'\t')
            text += QStringLiteral("\\t");
        else
            text += c;
    }
    return text;
}

// Where two texts part, for the report: the byte and a few around it.
QString ersterUnterschied(const QByteArray& a, const QByteArray& b)
{
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    const qsizetype von = std::max<qsizetype>(0, i - 30);
    return QStringLiteral("from byte %1: \"%2\" instead of \"%3\"")
        .arg(i)
        .arg(sichtbar(b.mid(von, 70)), sichtbar(a.mid(von, 70)));
}

// The bytes a plain save of the window writes: its raw text, every line
// ended by CR LF, in Windows-1252.
QByteArray gespeichert(frmBook& buch)
{
    return cp1252::kodieren(RichBox::lfZuCrLf(buch.zieltext().text()));
}

} // namespace

Schluesselaufsicht::Schluesselaufsicht(QString kopie)
    : m_kopie(std::move(kopie))
{
    QDirIterator it(m_kopie, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = schluessel(it.next());
        if (istSchluesseldatei(pfad)) {
            bool da = false;
            m_erlaubt[pfad].insert(lesen(pfad, &da));
            m_urspruenglich.insert(pfad);
        }
    }
}

bool Schluesselaufsicht::istSchluesseldatei(const QString& pfad)
{
    // Names beginning "_" are a group's own files: its contents marker, its
    // abbreviation lists; "3_Ohne_Namen.txt" is the backup of unnamed text 3.
    static const QRegularExpression sicherung(QStringLiteral("^\\d+_Ohne_Namen\\.txt$"));
    const QString name = QFileInfo(pfad).fileName();
    if (name.startsWith(QLatin1Char('_')) || sicherung.match(name).hasMatch())
        return false;
    return pfad.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)
           || pfad.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive);
}

QByteArray Schluesselaufsicht::lesen(const QString& pfad, bool* da) const
{
    QFile f(pfad);
    *da = f.open(QIODevice::ReadOnly);
    return *da ? f.readAll() : QByteArray();
}

void Schluesselaufsicht::fensterSpeichern()
{
    for (int i = 1; i <= Textanzahl(); ++i) {
        auto* buch = qobject_cast<frmBook*>(Textfenster(i));
        if (!buch)
            continue;
        const QString pfad = textpfad(i);
        if (pfad.isEmpty() || pfad == QLatin1String("."))
            continue;
        if (pfad.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive))
            m_beliebig.insert(pfad);
        else
            m_erlaubt[pfad].insert(gespeichert(*buch));
    }
}

void Schluesselaufsicht::speichernZugesagt(const QString& frage)
{
    fensterSpeichern();
    for (int i = 1; i <= Textanzahl(); ++i) {
        const QString name = Texttabelle::programm()[i].Dateiname;
        const QString pfad = textpfad(i);
        if (!name.isEmpty() && frage.contains(name) && !pfad.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive)
            && qobject_cast<frmBook*>(Textfenster(i)))
            m_gespeichertUnter.insert(pfad);
    }
}

void Schluesselaufsicht::alsRtf()
{
    for (int i = 1; i <= Textanzahl(); ++i) {
        const QString pfad = textpfad(i);
        if (pfad.size() > 4 && istSchluesseldatei(pfad))
            m_beliebig.insert(dateiVon(pfad.left(pfad.size() - 4) + QStringLiteral(".rtf")));
    }
}

void Schluesselaufsicht::vorDemSchritt()
{
    m_pfadVorher.clear();
    m_inhaltVorher.clear();
    for (int i = 1; i <= Textanzahl(); ++i) {
        if (QObject* buch = Textfenster(i)) {
            const QString fenster = QString::number(reinterpret_cast<quintptr>(buch));
            m_pfadVorher[fenster] = textpfad(i);
            bool da = false;
            const QByteArray inhalt = lesen(textpfad(i), &da);
            if (da)
                m_inhaltVorher[fenster] = inhalt;
        }
    }
}

void Schluesselaufsicht::auffrischen()
{
    for (int i = 1; i <= Textanzahl(); ++i) {
        const QString pfad = textpfad(i);
        auto* buch = qobject_cast<frmBook*>(Textfenster(i));
        if (buch && m_gespeichertUnter.count(pfad))
            m_erlaubt[pfad].insert(gespeichert(*buch));
    }
}

void Schluesselaufsicht::schritteFertig()
{
    auffrischen();
    m_gespeichertUnter.clear();
}

void Schluesselaufsicht::nachDemSchritt(bool umbenannt)
{
    auffrischen();
    for (int i = 1; i <= Textanzahl(); ++i) {
        const QString fenster = QString::number(reinterpret_cast<quintptr>(Textfenster(i)));
        const auto vorher = m_pfadVorher.find(fenster);
        const QString jetzt = textpfad(i);
        if (vorher == m_pfadVorher.end() || vorher->second == jetzt || vorher->second.isEmpty())
            continue;
        const QString alt = vorher->second;
        for (const QByteArray& inhalt : m_erlaubt[alt])
            m_erlaubt[jetzt].insert(inhalt);
        if (m_beliebig.count(alt))
            m_beliebig.insert(jetzt);
        if (!umbenannt)
            continue;
        m_darfFehlen.insert(alt);
        // A rename moves the file as it lies on disk, whatever the journal
        // knows of it: a backup (".tmp") opened as a key holds what the
        // program's backups wrote, which no save of the driver's asked for.
        if (const auto inhalt = m_inhaltVorher.find(fenster); inhalt != m_inhaltVorher.end())
            m_erlaubt[jetzt].insert(inhalt->second);
    }
}

void Schluesselaufsicht::speichernUnter(const QString& pfad)
{
    const QString datei = dateiVon(pfad);
    if (!datei.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
        m_beliebig.insert(datei);
        return;
    }
    // Any open window may be the one saved; one whose pending display edits
    // the save still carries over gets its text from the step's end.
    m_gespeichertUnter.insert(datei);
    for (int i = 1; i <= Textanzahl(); ++i)
        if (auto* buch = qobject_cast<frmBook*>(Textfenster(i)))
            m_erlaubt[datei].insert(gespeichert(*buch));
}

void Schluesselaufsicht::angelegt(const QString& frage)
{
    // The path runs from its first "/" to the first ".txt" or ".rtf" after
    // it; it may hold blanks.
    static const QRegularExpression datei(QStringLiteral("(/.*?\\.(?:txt|rtf))"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (auto it = datei.globalMatch(frage); it.hasNext();) {
        const QString pfad = dateiVon(it.next().captured(1));
        if (pfad.startsWith(m_kopie + QLatin1Char('/')))
            m_beliebig.insert(pfad);
    }
}

void Schluesselaufsicht::dateienGenannt(const QString& frage)
{
    for (const auto& [pfad, inhalte] : m_erlaubt) {
        const QFileInfo info(pfad);
        if (frage.contains(info.fileName(), Qt::CaseInsensitive) || frage.contains(pfad))
            m_darfFehlen.insert(pfad);
    }
}

void Schluesselaufsicht::kopienErlauben()
{
    QDirIterator it(m_kopie, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = schluessel(it.next());
        if (istSchluesseldatei(pfad) && !m_erlaubt.count(pfad))
            m_beliebig.insert(pfad);
    }
}

QStringList Schluesselaufsicht::pruefen(bool exportLaeuft) const
{
    QStringList fehler;
    const auto relativ = [this](const QString& pfad) { return QDir(m_kopie).relativeFilePath(pfad); };
    std::set<QString> gesehen;
    QDirIterator it(m_kopie, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = schluessel(it.next());
        if (!istSchluesseldatei(pfad))
            continue;
        gesehen.insert(pfad);
        if (m_beliebig.count(pfad))
            continue;
        bool da = false;
        const QByteArray inhalt = lesen(pfad, &da);
        const auto erlaubt = m_erlaubt.find(pfad);
        if (erlaubt == m_erlaubt.end()) {
            if (!exportLaeuft)
                fehler << QStringLiteral("%1 appeared, but no save wrote it").arg(relativ(pfad));
            continue;
        }
        if (!erlaubt->second.count(inhalt)) {
            // Against the allowed content closest in size.
            const QByteArray* naechstes = &*erlaubt->second.begin();
            for (const QByteArray& e : erlaubt->second)
                if (std::abs(e.size() - inhalt.size()) < std::abs(naechstes->size() - inhalt.size()))
                    naechstes = &e;
            fehler << QStringLiteral("%1 holds what no save asked for wrote: %2 bytes, the nearest allowed %3; %4")
                          .arg(relativ(pfad))
                          .arg(inhalt.size())
                          .arg(naechstes->size())
                          .arg(ersterUnterschied(*naechstes, inhalt));
        }
    }
    for (const auto& [pfad, inhalte] : m_erlaubt)
        if (!gesehen.count(pfad) && m_urspruenglich.count(pfad) && !m_darfFehlen.count(pfad)
            && !m_beliebig.count(pfad))
            fehler << QStringLiteral("%1 is gone, but nobody asked to delete it").arg(relativ(pfad));
    return fehler;
}
