#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// What an FTP server's folder listings say, read without a connection: the
// lines of MLSD (and the entry line of MLST), and the lines of LIST in the
// forms servers print them, the Unix form of "ls -l" (vsftpd, ProFTPD,
// Pure-FTPd, pyftpdlib, busybox; with or without the group column) and the
// DOS form of IIS. An entry's name is one the server may be sent back (see
// nameErlaubt), never "." or "..".

// One entry of a server folder. Times are UTC.
struct FtpEintrag
{
    QString Name;            // in the server's case
    bool Verzeichnis = false;
    std::optional<qint64> Groesse = {};   // none where the line gives none
    QDateTime Aenderungszeit = {};
};

namespace FtpAuflistung {

// A name the server may be sent: not empty, without CR, LF, NUL or "/".
bool nameErlaubt(const QString& name);

// One line of a LIST answer, in the Unix or the DOS form; a link's name
// without the " -> " and its target. The year of a Unix time given without
// one puts it less than seven months before `jetzt` (UTC) and at most five
// after; a DOS year of two digits lies between 1970 and 2069. No value for a
// line that is no entry of either form.
std::optional<FtpEintrag> listenzeile(const QByteArray& zeile, const QDateTime& jetzt);

// One line of an MLSD answer ("type=file;size=42;modify=...; name").
std::optional<FtpEintrag> mlsdZeile(const QByteArray& zeile);

// The entries of a whole MLSD or LIST answer, in the server's order; lines
// that are no entry are left out.
QList<FtpEintrag> mlsdAntwort(const QByteArray& antwort);
QList<FtpEintrag> listenantwort(const QByteArray& antwort, const QDateTime& jetzt);

// The size the entry line of an MLST reply gives (" type=file;size=123; /a/b").
std::optional<qint64> mlstGroesse(const QByteArray& zeile);

// The size a listing gives the file `name`: no value where no entry of the
// listing is that file, or its line gives no size.
std::optional<qint64> dateigroesse(const QList<FtpEintrag>& eintraege, const QString& name);

} // namespace FtpAuflistung
