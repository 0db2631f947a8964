# The FTP server of the tests: pyftpdlib on 127.0.0.1 and a free port, which
# it prints as its first line. Arguments: the served folder, the user, then
# optionally a certificate file (key and certificate) for a server that wants
# AUTH TLS before the login. The password comes as the first line on stdin.
# With LUMORA_FTP_OHNE_MLSD set the server does not know MLSD. With
# LUMORA_FTP_HAENGT set to a folder name, the server never answers a change
# into a folder of that name (a stalled server), and first makes the file
# LUMORA_FTP_MARKE so the test knows the client now waits.
import logging
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

ordner, nutzer = sys.argv[1], sys.argv[2]
passwort = sys.stdin.readline().rstrip("\n")
zugang = DummyAuthorizer()
zugang.add_user(nutzer, passwort, ordner, perm="elradfmwMT")

if len(sys.argv) > 3:
    from pyftpdlib.handlers import TLS_FTPHandler
    handler = TLS_FTPHandler
    handler.certfile = sys.argv[3]
    handler.tls_control_required = True
else:
    handler = FTPHandler
handler.authorizer = zugang
# A server of the older kind, which lists folders only with LIST.
if os.environ.get("LUMORA_FTP_OHNE_MLSD"):
    handler.proto_cmds = {k: v for k, v in handler.proto_cmds.items() if k != "MLSD"}
haengt = os.environ.get("LUMORA_FTP_HAENGT")
if haengt:
    marke = os.environ["LUMORA_FTP_MARKE"]

    class Haengend(handler):
        def ftp_CWD(self, path):
            if os.path.basename(path.rstrip("/")) == haengt:
                open(marke, "w").close()
                return None
            return super().ftp_CWD(path)

    handler = Haengend
# A refused login answers at once, not after pyftpdlib's three seconds.
handler.auth_failed_timeout = 0.1
handler.permit_foreign_addresses = False

logging.basicConfig(level=logging.WARNING)
server = FTPServer(("127.0.0.1", 0), handler)
print(server.address[1], flush=True)
server.serve_forever()
