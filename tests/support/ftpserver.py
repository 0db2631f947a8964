# The FTP server of the tests: pyftpdlib on 127.0.0.1 and a free port, which
# it prints as its first line. Arguments: the served folder, the user, then
# optionally a certificate file (key and certificate) for a server that wants
# AUTH TLS before the login and encrypted data connections. The password
# comes as the first line on stdin. With LUMORA_FTP_OHNE_MLSD set the server
# does not know MLSD. With LUMORA_FTP_HAENGT set to a folder name, the server
# never answers a change into a folder of that name (a stalled server); set
# to ":login" it never answers the password. It first makes the file
# LUMORA_FTP_MARKE so the test knows the client now waits.
# LUMORA_FTP_RECHTE: the user's permission letters (pyftpdlib's; without "f"
# an account that may not rename). LUMORA_FTP_DROSSEL: the bytes per second
# the server reads of an upload (a slow link). LUMORA_FTP_PROTOKOLL: a file
# each command the server gets is appended to, one a line.
# LUMORA_FTP_NICHT_UEBER: a server that renames, but not onto a name that
# holds a file ("550 File exists."). LUMORA_FTP_NACH_BEISEITE: once, right
# after it has moved a file aside (a rename onto a name ending in ".alt"),
# the server falls silent ("still": no reply, ever) or drops the connection
# ("trennen"), as a server, a link or the program may end there; it makes
# LUMORA_FTP_MARKE first.
# LUMORA_FTP_KUERZEN: the server keeps only that many bytes of a stored file
# that is longer, and answers 226 all the same (as a reset data connection
# leaves it); with LUMORA_FTP_KUERZEN_MAL only that many files are cut.
# LUMORA_FTP_TLS13: the server speaks TLS 1.3 and nothing older.
# LUMORA_FTP_OHNE_GROESSE: the server knows neither SIZE nor MLST.
# LUMORA_FTP_GROESSER: the server tells every file that many bytes larger
# than it stores it (SIZE, MLST and the listings), as a server whose own
# line-end conversion changes a file's size.
# LUMORA_FTP_DATEN_OFFEN: the server never ends an upload's data connection
# and never answers the transfer.
# LUMORA_FTP_LISTE: LIST answers in another form than pyftpdlib's own (the
# Unix form with owner and group): "dos" as IIS prints folders, "ohnegruppe"
# the Unix form without the group column, "eplf" Bernstein's EPLF (a form
# the program does not read). LUMORA_FTP_MLSD_OHNE_GROESSE: MLSD gives no
# "size" fact (RFC 3659 allows it).
# LUMORA_FTP_522: the server refuses that many uploads as vsftpd does when
# the data connection did not resume the login's TLS session: an empty file,
# "522 SSL connection failed: session reuse required", and the login ends.
import errno
import io
import logging
import os
import stat
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import DTPHandler, FTPHandler, ThrottledDTPHandler, _FileReadWriteError
from pyftpdlib.servers import FTPServer

ordner, nutzer = sys.argv[1], sys.argv[2]
# A server that comes back (see LUMORA_FTP_WIEDER_NACH) is this script anew,
# with its port and password handed over and after a pause of no sockets.
passwort = os.environ.pop("LUMORA_FTP_PASSWORT_WIEDER", None)
if passwort is None:
    passwort = sys.stdin.readline().rstrip("\n")
port = int(os.environ.pop("LUMORA_FTP_PORT_WIEDER", None) or 0)
time.sleep(float(os.environ.pop("LUMORA_FTP_PAUSE_WIEDER", None) or 0))
zugang = DummyAuthorizer()
zugang.add_user(nutzer, passwort, ordner, perm=os.environ.get("LUMORA_FTP_RECHTE") or "elradfmwMT")


class GanzeDatei:
    # An upload is written unbuffered and whole, so a full disk fails the
    # write that does not fit, not a flush after the transfer has been
    # answered.
    def __init__(self, name, mode):
        self.raw = io.FileIO(name, mode.replace("b", ""))
        self.name = name

    @property
    def closed(self):
        return self.raw.closed

    def write(self, daten):
        rest = memoryview(daten)
        while rest:
            rest = rest[self.raw.write(rest):]
        return len(daten)

    def fileno(self):
        if self.raw.closed:
            raise io.UnsupportedOperation("closed")
        return self.raw.fileno()

    def close(self):
        self.raw.close()


kuerzen = int(os.environ.get("LUMORA_FTP_KUERZEN") or 0)
kuerzen_mal = [int(os.environ.get("LUMORA_FTP_KUERZEN_MAL") or -1)]


class GekuerzteDatei(GanzeDatei):
    # Once more would be written than `kuerzen` bytes, the file is cut
    # there, while files to cut are left; the rest is dropped unwritten.
    def __init__(self, name, mode):
        super().__init__(name, mode)
        self.geschrieben = 0
        self.gekuerzt = None

    def write(self, daten):
        laenge = len(daten)
        if self.gekuerzt is None and self.geschrieben + laenge > kuerzen:
            self.gekuerzt = kuerzen_mal[0] != 0
            if self.gekuerzt:
                kuerzen_mal[0] -= 1
        if self.gekuerzt:
            daten = daten[:max(0, kuerzen - self.geschrieben)]
        self.geschrieben += len(daten)
        super().write(daten)
        return laenge


groesser = int(os.environ.get("LUMORA_FTP_GROESSER") or 0)
liste = os.environ.get("LUMORA_FTP_LISTE")


class Dateisystem(AbstractedFS):
    def open(self, filename, mode):
        if "r" in mode and "+" not in mode:
            return super().open(filename, mode)
        return GekuerzteDatei(filename, mode) if kuerzen else GanzeDatei(filename, mode)

    def getsize(self, path):
        return super().getsize(path) + groesser

    def _groesser(self, st):
        if not groesser or not stat.S_ISREG(st.st_mode):
            return st
        werte = list(st)
        werte[6] += groesser
        return os.stat_result(werte)

    def stat(self, path):
        return self._groesser(super().stat(path))

    def lstat(self, path):
        return self._groesser(super().lstat(path))

    def format_list(self, basedir, listing, ignore_err=True):
        if not liste:
            yield from super().format_list(basedir, listing, ignore_err)
            return
        jetzt = time.time()
        for name in listing:
            try:
                st = self.lstat(os.path.join(basedir, name))
            except OSError:
                if ignore_err:
                    continue
                raise
            zeit = time.gmtime(st.st_mtime)
            ordner = stat.S_ISDIR(st.st_mode)
            if liste == "dos":
                groesse = "       <DIR>         " if ordner else "%21d" % st.st_size
                zeile = time.strftime("%m-%d-%y  %I:%M%p", zeit) + groesse + " " + name
            elif liste == "ohnegruppe":
                datum = "%b %d %H:%M" if abs(jetzt - st.st_mtime) < 180 * 86400 else "%b %d  %Y"
                zeile = "%s %3d %-8s %8d %s %s" % (stat.filemode(st.st_mode), st.st_nlink, "autor", st.st_size,
                                                   time.strftime(datum, zeit), name)
            else:
                art = "/," if ordner else "r,"
                zeile = "+%ss%d,m%d,\t%s" % (art, st.st_size, int(st.st_mtime), name)
            yield (zeile + "\r\n").encode("utf8", self.cmd_channel.unicode_errors)

    def format_mlsx(self, basedir, listing, perms, facts, ignore_err=True):
        if os.environ.get("LUMORA_FTP_MLSD_OHNE_GROESSE"):
            facts = [f for f in facts if f != "size"]
        return super().format_mlsx(basedir, listing, perms, facts, ignore_err)


def voller_datentraeger(dtp_klasse):
    # pyftpdlib 1.5 answers a failed write with "426 None": a full disk
    # answers here as servers do, "552" and the system's reason, and the
    # partial file goes.
    class Datenkanal(dtp_klasse):
        def handle_error(self):
            try:
                raise
            except _FileReadWriteError as fehler:
                ursache = fehler.args[0] if fehler.args else fehler
                nummer = getattr(ursache, "errno", None) or errno.EIO
                self._resp = ("552 %s." % os.strerror(nummer), logging.warning)
                self.transfer_finished = False
                # The partial file goes before the reply does.
                if self.receive and self.file_obj is not None:
                    try:
                        self.file_obj.close()
                        os.remove(self.file_obj.name)
                    except OSError:
                        pass
                self.close()
            except Exception:
                super().handle_error()

    return Datenkanal


if len(sys.argv) > 3:
    import OpenSSL.SSL
    from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler

    offen = []

    class TlsDatenkanal(TLS_DTPHandler):
        # pyftpdlib 1.5 closes a data connection that turns readable before
        # the transfer command came; libcurl starts its TLS handshake at once.
        def readable(self):
            if self._ssl_requested and not self._initialized and not self.receive:
                return True
            return super().readable()

        # A data connection the client drops before any transfer command
        # came (it opened it for a command the server refused, MLSD say)
        # is closed without a word: pyftpdlib 1.5 answers it unasked on the
        # control connection, and the client would read that as the reply
        # to its next command.
        def handle_failed_ssl_handshake(self):
            if not self._initialized:
                return self.close()
            return super().handle_failed_ssl_handshake()

        def close(self):
            if not self._initialized:
                self._resp = ()
            # The upload's end is neither taken nor answered: the connection
            # stays open, unread, for as long as the server runs.
            if os.environ.get("LUMORA_FTP_DATEN_OFFEN") and self.receive:
                if self not in offen:
                    offen.append(self)
                    self.del_channel()
                return
            super().close()

    handler = TLS_FTPHandler
    handler.certfile = sys.argv[3]
    handler.tls_control_required = True
    handler.tls_data_required = True
    handler.dtp_handler = voller_datentraeger(TlsDatenkanal)
    # libcurl resumes the control connection's TLS session on the data
    # connection: the context needs a session id for that.
    handler.get_ssl_context().set_session_id(b"lumora-test")
    handler.get_ssl_context().set_session_cache_mode(OpenSSL.SSL.SESS_CACHE_SERVER)
    if os.environ.get("LUMORA_FTP_TLS13"):
        handler.get_ssl_context().set_min_proto_version(OpenSSL.SSL.TLS1_3_VERSION)
else:
    handler = FTPHandler
    drossel = int(os.environ.get("LUMORA_FTP_DROSSEL") or 0)
    if drossel:
        handler.dtp_handler = voller_datentraeger(ThrottledDTPHandler)
        handler.dtp_handler.read_limit = drossel
    else:
        handler.dtp_handler = voller_datentraeger(DTPHandler)
handler.authorizer = zugang
handler.abstracted_fs = Dateisystem
# A server of the older kind, which lists folders only with LIST.
if os.environ.get("LUMORA_FTP_OHNE_MLSD"):
    handler.proto_cmds = {k: v for k, v in handler.proto_cmds.items() if k != "MLSD"}
if os.environ.get("LUMORA_FTP_OHNE_GROESSE"):
    handler.proto_cmds = {k: v for k, v in handler.proto_cmds.items() if k not in ("SIZE", "MLST")}
haengt = os.environ.get("LUMORA_FTP_HAENGT")
if haengt:
    marke = os.environ["LUMORA_FTP_MARKE"]

    class Haengend(handler):
        def ftp_CWD(self, path):
            if os.path.basename(path.rstrip("/")) == haengt:
                open(marke, "w").close()
                return None
            return super().ftp_CWD(path)

        def ftp_PASS(self, line):
            if haengt == ":login":
                open(marke, "w").close()
                return None
            return super().ftp_PASS(line)

    handler = Haengend
nicht_ueber = os.environ.get("LUMORA_FTP_NICHT_UEBER")
nach_beiseite = os.environ.get("LUMORA_FTP_NACH_BEISEITE")
if nicht_ueber or nach_beiseite:
    beiseite_getan = []

    class Umbenennend(handler):
        def ftp_RNTO(self, path):
            if nicht_ueber and self._rnfr and self.fs.lexists(path):
                self._rnfr = None
                self.respond("550 File exists.")
                return None
            if nach_beiseite and self._rnfr and path.endswith(".alt") and not beiseite_getan:
                beiseite_getan.append(path)
                self.fs.rename(self._rnfr, path)
                self._rnfr = None
                open(os.environ["LUMORA_FTP_MARKE"], "w").close()
                if nach_beiseite == "trennen":
                    self.close()
                return None
            return super().ftp_RNTO(path)

    handler = Umbenennend
# LUMORA_FTP_ZURUECK_VERWEIGERT: a server that will not give a file moved
# aside its name back, by its reply ("550 Not allowed."): with "alt" it
# refuses every rename of a file whose name ends in ".alt"; with "alles"
# every rename but the one that moves a file aside (onto a name ending in
# ".alt"). LUMORA_FTP_WEG_NACH_BEISEITE: once it has moved a file aside, the
# server ends at once, without a reply (a server gone for good); with
# LUMORA_FTP_WIEDER_NACH it drops every connection instead, and listens again
# on the same port that many seconds later (a server restarted).
zurueck_verweigert = os.environ.get("LUMORA_FTP_ZURUECK_VERWEIGERT")
weg_nach_beiseite = os.environ.get("LUMORA_FTP_WEG_NACH_BEISEITE")
if zurueck_verweigert or weg_nach_beiseite:

    class Verweigernd(handler):
        def ftp_RNTO(self, path):
            if self._rnfr and zurueck_verweigert:
                if (self._rnfr.endswith(".alt") if zurueck_verweigert == "alt" else not path.endswith(".alt")):
                    self._rnfr = None
                    self.respond("550 Not allowed.")
                    return None
            if self._rnfr and weg_nach_beiseite and path.endswith(".alt"):
                self.fs.rename(self._rnfr, path)
                wieder_nach = os.environ.pop("LUMORA_FTP_WIEDER_NACH", None)
                if not wieder_nach:
                    os._exit(0)
                # exec closes every socket of this process.
                del os.environ["LUMORA_FTP_WEG_NACH_BEISEITE"]
                os.environ["LUMORA_FTP_PASSWORT_WIEDER"] = passwort
                os.environ["LUMORA_FTP_PORT_WIEDER"] = str(server.address[1])
                os.environ["LUMORA_FTP_PAUSE_WIEDER"] = wieder_nach
                sys.stdout.flush()
                os.execv(sys.executable, [sys.executable] + sys.argv)
            return super().ftp_RNTO(path)

    handler = Verweigernd
verweigert = [int(os.environ.get("LUMORA_FTP_522") or 0)]
if verweigert[0]:

    class OhneWiederverwendung(handler):
        def ftp_STOR(self, file, mode="w"):
            if verweigert[0] <= 0:
                return super().ftp_STOR(file, mode)
            verweigert[0] -= 1
            open(file, "w").close()
            self.respond("522 SSL connection failed: session reuse required")
            self.close_when_done()
            return None

    handler = OhneWiederverwendung
# LUMORA_FTP_WEG_BEI: the server ends at once, without a reply, when it gets
# that command ("STOR": a server that dies as an upload begins).
weg_bei = os.environ.get("LUMORA_FTP_WEG_BEI")
if weg_bei:

    class Endend(handler):
        def process_command(self, cmd, *args, **kwargs):
            if cmd == weg_bei:
                os._exit(0)
            return super().process_command(cmd, *args, **kwargs)

    handler = Endend
protokoll = os.environ.get("LUMORA_FTP_PROTOKOLL")
if protokoll:

    class Protokolliert(handler):
        def process_command(self, cmd, *args, **kwargs):
            with open(protokoll, "a") as datei:
                teile = [] if cmd == "PASS" else [str(a) for a in args if a]
                datei.write(" ".join([cmd] + teile) + "\n")
            return super().process_command(cmd, *args, **kwargs)

    handler = Protokolliert
# A refused login answers at once, not after pyftpdlib's three seconds.
handler.auth_failed_timeout = 0.1
handler.permit_foreign_addresses = False

logging.basicConfig(level=logging.WARNING)
server = FTPServer(("127.0.0.1", port), handler)
print(server.address[1], flush=True)
server.serve_forever()
