// The program's own companion service (the frame window's topics "About" and
// "frmMDI") on the local socket, fed any bytes by a client, with every
// message box modal as on the desktop: while one is open, the events go on.
// Every complete line gets one reply, in order, carrying the line's id and
// "ok" or "fehler"; no more than one message box is open at a time, and no
// more are shown than steps came; and the service still serves the next
// client.
#include "fuzzumgebung.h"

#include "editions/edition.h"
#include "mainwindow/frmmdi.h"
#include "platform/ddeverbindung.h"
#include "platform/lokalsocket.h"
#include "settings/ini.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {

// Well below the limit per input, so a wait that runs out is reported as
// the property it breaks.
constexpr int kWartezeitMs = 2000;

// A message box holds its own event loop until it is answered; here it is
// answered once the events waiting when it opened have run.
class ModaleDialoge : public Fuzzumgebung::AntwortendeDialoge
{
public:
    Antwort meldung(const QString& text, const QString& titel, Knoepfe knoepfe, Symbol symbol) override
    {
        if (++m_offen > 1)
            Fuzzumgebung::verletzt("one message box at a time", text.toUtf8());
        ++m_gezeigt;
        QEventLoop schleife;
        QTimer::singleShot(0, &schleife, &QEventLoop::quit);
        schleife.exec();
        --m_offen;
        return AntwortendeDialoge::meldung(text, titel, knoepfe, symbol);
    }
    int gezeigt() const { return m_gezeigt; }

private:
    int m_offen = 0;
    int m_gezeigt = 0;
};

ModaleDialoge* g_dialoge = nullptr;

// The replies to `bytes`, sent as one client: read until there are as many
// lines as were sent, or the service hangs up.
QList<QByteArray> antworten(const QByteArray& bytes, qsizetype zeilen)
{
    Lokalsocket socket;
    if (!socket.verbinden(Dde::socketpfad(QStringLiteral("Lumora")), 1000))
        Fuzzumgebung::verletzt("the service listens", bytes);
    QByteArray erhalten;
    QEventLoop schleife;
    QObject::connect(&socket, &Lokalsocket::lesbar, [&] {
        erhalten += socket.allesLesen();
        if (erhalten.count('\n') >= zeilen)
            schleife.quit();
    });
    QObject::connect(&socket, &Lokalsocket::getrennt, &schleife, &QEventLoop::quit);
    QTimer::singleShot(kWartezeitMs, &schleife, &QEventLoop::quit);
    socket.schreiben(bytes);
    if (zeilen > 0 && socket.verbunden())
        schleife.exec();
    socket.abbrechen();
    QList<QByteArray> aus = erhalten.split('\n');
    aus.removeLast();
    return aus;
}

// The handlers run after their replies, from the event loop.
void ausklingen()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzzumgebung::einrichten(argc, argv);
    g_dialoge = new ModaleDialoge;
    Dialoge::setzen(g_dialoge);
    Edition::setzen(Edition::Sprache::Deutsch);
    Einstellungsdatei_festlegen();
    static frmMDI* mdi = new frmMDI;
    if (!mdi->ddeServerStarten())
        Fuzzumgebung::verletzt("the service starts");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray bytes = Fuzzumgebung::bytes(daten, groesse);
    QList<QByteArray> zeilen = bytes.split('\n');
    zeilen.removeLast();   // not ended by a line end

    const int vorher = g_dialoge->gezeigt();
    const QList<QByteArray> erhalten = antworten(bytes, zeilen.size());
    if (erhalten.size() != zeilen.size())
        Fuzzumgebung::verletzt("one reply per line", bytes + "\n--- replies:\n" + erhalten.join('\n'));
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QStringList anfrage = Dde::felder(zeilen[i]);
        const QStringList antwort = Dde::felder(erhalten[i]);
        if (antwort.size() < 2 || antwort[0] != anfrage.value(0)
            || (antwort[1] != QLatin1String("ok") && antwort[1] != QLatin1String("fehler")))
            Fuzzumgebung::verletzt("a reply carries its line's id and ok or fehler",
                                   bytes + "\n--- reply: " + erhalten[i]);
    }
    ausklingen();
    if (g_dialoge->gezeigt() - vorher > zeilen.size())
        Fuzzumgebung::verletzt("no more message boxes than steps", bytes);

    if (antworten("1\tlink\tfrmMDI\tx\tnone\n", 1) != QList<QByteArray>{"1\tok"})
        Fuzzumgebung::verletzt("the service still serves the next client", bytes);
    ausklingen();
    return 0;
}
