// Not a measure but a check for changes to the formatting run: writes, for
// generated keys and every key text of the sample group, the display after a
// whole-text run as RTF, its plain text, the figure list and the work
// buffer's restore copy as RTF into the folder given, one file each; then
// the display after a second run over the formatted display, and after a
// run from the raw text (as renumbering in running text makes it). Two
// folders written before and after a change must be equal byte for byte.
//
//   bench_formatierabzug <folder> [<folder of key texts>]

#include "formatierfenster.h"
#include "schluesselgenerator.h"

#include "formatter/formatieren.h"
#include "platform/cp1252.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

bool schreiben(const QString& pfad, const QByteArray& daten)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(daten) == daten.size();
}

bool abziehen(const QString& ordner, const QString& name, const QString& text)
{
    Formatierfenster fenster(false);
    fenster.anzeige().setText(text);
    Formatieren(fenster, QStringLiteral("neu"));
    const QString stamm = ordner + QLatin1Char('/') + name;
    bool gut = schreiben(stamm + QStringLiteral(".rtf"), fenster.anzeige().textRTF())
               && schreiben(stamm + QStringLiteral(".txt"), fenster.anzeige().text().toUtf8())
               && schreiben(stamm + QStringLiteral(".abb"), fenster.abbildungsliste().join(u'\n').toUtf8())
               && schreiben(stamm + QStringLiteral(".puffer.rtf"), fenster.arbeitspuffer().textRTF());
    Formatieren(fenster, QStringLiteral("neu"));
    gut = gut && schreiben(stamm + QStringLiteral(".zweiter.rtf"), fenster.anzeige().textRTF());
    Formatierfenster roh(false);
    Formatieren_aus(roh, text);
    return gut && schreiben(stamm + QStringLiteral(".roh.rtf"), roh.anzeige().textRTF());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder> [<folder of key texts>]\n", argv[0]);
        return 2;
    }
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    bool gut = QDir().mkpath(ordner);
    for (int paare : {250, 900, 5000})
        gut = gut && abziehen(ordner, QStringLiteral("erzeugt%1").arg(paare), Schluesselgenerator::erzeugen(paare));
    if (argc > 2) {
        const QDir texte(QString::fromLocal8Bit(argv[2]));
        for (const QString& datei : texte.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
            QFile f(texte.filePath(datei));
            gut = gut && f.open(QIODevice::ReadOnly)
                  && abziehen(ordner, datei.section(u'.', 0, 0), cp1252::dekodieren(f.readAll()));
        }
    }
    return gut ? 0 : 1;
}
