#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

// Transfers over the network. The work runs on a worker thread while the
// caller waits in a local event loop, so the window stays responsive and the
// caller still reads as "fetch, then go on" (the old program waited for its
// transfer control with yields). Re-entry while a caller waits is the
// caller's to guard.
//
// Here: HTTP and HTTPS downloads. An address of any other scheme is refused
// before anything goes out, and so is a redirect to one. Only a final answer
// with an HTTP status of 200..299 counts; anything else is a failure with the
// status in the result, and no file is written. A file is written to a
// temporary name beside the target and renamed into place when the whole
// answer has arrived, so an existing file stays whole when the transfer fails.
// While a transfer lasts, a wait through Dialoge shows how much has come; its
// Cancel button ends the transfer.

// The limits of one transfer.
struct Uebertragungsgrenzen
{
    qint64 hoechstBytes = 64LL * 1024 * 1024;   // a longer answer is refused
    int zeitMs = 120 * 1000;                     // the whole transfer, redirects included
    int verbindungMs = 30 * 1000;                // reaching the server
};

// What one transfer brought.
struct Uebertragungsergebnis
{
    bool ok = false;
    QString fehlertext;     // empty when ok; says what failed and names the address
    long httpStatus = 0;    // of the last answer; 0 when none came
    QByteArray daten;       // holenBytes: the body received
    QString adresse;        // the address that answered last (after redirects)
    QString inhaltstyp;     // its Content-Type, as sent
    bool abgebrochen = false;   // ended by abbrechen() or the wait's Cancel button
};

class Uebertragung
{
public:
    using Grenzen = Uebertragungsgrenzen;
    using Ergebnis = Uebertragungsergebnis;

    // What the address delivers, as bytes.
    static Ergebnis holenBytes(const QString& url, const Grenzen& grenzen = {});

    // What the address delivers, into `zieldatei`. Its folder must exist; it
    // is not created. `daten` of the result stays empty.
    static Ergebnis holen(const QString& url, const QString& zieldatei,
                          const Grenzen& grenzen = {});

    // True while a transfer runs (the old control's StillExecuting).
    static bool laeuft();

    // Ends the transfers that run now; they fail with "abgebrochen". A
    // transfer started afterwards is not affected.
    static void abbrechen();
    // The count abbrechen() raises. A transfer of its own (an FTP session's
    // call) notes it at its start and ends when it has changed.
    static quint64 abbruchstand();

    // True for an address this layer fetches: http or https with a host.
    static bool erlaubt(const QString& url);

    // Runs `arbeit` on a worker thread and returns when it has finished; the
    // calling thread meanwhile runs a local event loop (when it has one) once
    // the work takes more than a moment, and lets events run at least every
    // few dozen milliseconds over a series of short calls. The FTP transfers
    // of publishing use it as well.
    static void imHintergrund(const std::function<void()>& arbeit);
};
