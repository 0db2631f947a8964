#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstddef>
#include <functional>
#include <optional>

// Small pieces every stage of a key page shares.
namespace Seitenhilfen {

// The leading number of a text as key texts read it: blanks, tabs and line
// feeds are skipped wherever they stand; then an optional sign, digits with at
// most one "." and an optional exponent (E or D), or "&H" with hexadecimal or
// "&O" with octal digits. Reading stops at the first character that cannot
// continue the number; a text that does not begin with one gives 0. Only as
// much of the text is read as the number takes.
double Fuehrende_Zahl(QStringView text);

// `anzahl` blanks.
QString Blanks(int anzahl);

// A value inside a double-quoted attribute (meta contents, link targets).
QString Attribut(const QString& wert);

// A value inside a single-quoted JavaScript string that itself stands in a
// double-quoted attribute.
QString Skripttext(const QString& wert);

// The page name of a key file: upper case, cut before the first "." (the
// whole name without one), first character kept and the rest lower case
// ("CARABUS.TXT" and "carabus.alt.txt" give "Carabus").
QString Seitenname(const QString& dateiname);

// The name stem species pages are named with: the file name in upper case,
// cut before its first ".", its first "-" and its first "_" (the English
// program: also a leading "_"; the German one keeps a "_" in the first place),
// then first letter upper case ("CARABUS_NEU.TXT" gives "Carabus").
QString Namensstamm(const QString& dateiname, bool englisch);

// The genus of a key: its file name cut before its first ".", "_" and "-",
// first letter upper case.
QString Gattungsname(const QString& dateiname);

// The anchor name of a result's name target: the part after its first "_"
// ("Carabus_auratus" gives "auratus"), the whole name without one.
QString Ankername(const QString& name);

// True when the file `name` in the folder `ordner` of the group `kurzform`
// below the base directory exists (found in any letter case), and with
// `nichtLeer` also holds something. Names that would leave the folder name
// no file.
bool Gruppendatei_vorhanden(const QString& stammverzeichnis, const QString& kurzform,
                            const QString& ordner, const QString& name, bool nichtLeer = false);
// The same file's name as it lies on disk; none when it is not there.
std::optional<QString> Gruppendatei(const QString& stammverzeichnis, const QString& kurzform,
                                    const QString& ordner, const QString& name, bool nichtLeer = false);

// Whether a file from the author's disk goes into the published tree (a
// private file a key links, a figure outside the base directory): `modus` 2
// always, 0 never, any other value asks the author through Dialoge.
bool Veroeffentlichen(const QString& name, int modus);

// Speicher_bereitstellen for a buffer of a large page, in pieces of a few
// megabytes: `weiter` is asked after each whether to go on. False when it
// says no.
bool Bereitstellen(void* anfang, std::size_t laenge, const std::function<bool()>& weiter);

// The bytes of a page: Windows-1252, each character it cannot hold written
// as a numeric character reference. A page given in pieces is converted as
// their concatenation, without joining them first.
QByteArray Seitenbytes(const QString& seite);
QByteArray Seitenbytes(const QStringList& stuecke);

// A piece of a page for Seitenbytes. In a piece with `zeichen` the sex and
// life-form signs of the symbol font are written as the entities of their
// Unicode signs, from the program's table of signs (Symbolzeichen_ersetzen).
struct Seitenstueck
{
    QStringView text;
    bool zeichen = false;
};
QByteArray Seitenbytes(const QList<Seitenstueck>& stuecke);

// The same for a page of megabytes, telling `fortschritt` how far it has come
// in characters of the pieces; none when it cancels.
std::optional<QByteArray> Seitenbytes(const QList<Seitenstueck>& stuecke,
                                      const std::function<bool(qint64 erledigt, qint64 gesamt)>& fortschritt);

} // namespace Seitenhilfen
