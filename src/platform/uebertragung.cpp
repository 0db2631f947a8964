#include "platform/uebertragung.h"

#include "platform/curlbibliothek.h"
#include "platform/dialoge.h"
#include "platform/sicherespeichern.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// The wordings of this file and their English form in lumora_en.ts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Uebertragung)
};

// Every transfer notes the count at its start; abbrechen() raises it, and a
// transfer that sees another count ends.
std::atomic<quint64> g_abbruchstand{0};
std::atomic<int> g_laufend{0};

// One transfer as the worker thread sees it: where the body goes, what the
// limits are, and why the transfer stopped when it stopped on our side.
struct Lauf
{
    qint64 hoechstBytes = 0;
    quint64 abbruchstand = 0;
    QByteArray* puffer = nullptr;   // body into memory ...
    SichereDatei* datei = nullptr;  // ... or into a file
    qint64 empfangen = 0;
    std::atomic<qint64> stand{0};    // what the waiting thread shows: bytes come ...
    std::atomic<qint64> gesamt{0};   // ... of how many (0 while not known)
    bool zuGross = false;
    bool schreibfehler = false;
};

size_t schreiben(char* daten, size_t groesse, size_t anzahl, void* nutzer)
{
    auto* lauf = static_cast<Lauf*>(nutzer);
    const size_t n = groesse * anzahl;
    if (lauf->empfangen + static_cast<qint64>(n) > lauf->hoechstBytes) {
        lauf->zuGross = true;
        return 0;   // a short count makes libcurl stop with a write error
    }
    lauf->empfangen += static_cast<qint64>(n);
    lauf->stand.store(lauf->empfangen);
    if (lauf->puffer) {
        lauf->puffer->append(daten, static_cast<qsizetype>(n));
    } else if (lauf->datei) {
        if (!lauf->datei->schreiben(daten, static_cast<qint64>(n))) {
            lauf->schreibfehler = true;
            return 0;
        }
    }
    return n;
}

int fortschritt(void* nutzer, curl_off_t gesamt, curl_off_t, curl_off_t, curl_off_t)
{
    auto* lauf = static_cast<Lauf*>(nutzer);
    lauf->gesamt.store(static_cast<qint64>(gesamt));
    return g_abbruchstand.load() != lauf->abbruchstand ? 1 : 0;
}

// Runs one HTTP(S) transfer on the calling thread. The caller has checked
// the address.
Uebertragung::Ergebnis uebertragen(const QString& url, const Uebertragung::Grenzen& grenzen,
                                   Lauf& lauf)
{
    Uebertragung::Ergebnis ergebnis;
    ergebnis.adresse = url;

    const Curl* c = curlLaden();
    CURL* curl = c ? c->easy_init() : nullptr;
    if (!curl) {
        ergebnis.fehlertext = Text::tr("Übertragung nicht möglich: %1").arg(url);
        return ergebnis;
    }

    char fehlerpuffer[CURL_ERROR_SIZE] = {};
    const QByteArray adresse = QUrl(url).toEncoded();
    c->easy_setopt(curl, CURLOPT_URL, adresse.constData());
    c->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    c->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    c->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    c->easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    c->easy_setopt(curl, CURLOPT_FAILONERROR, 1L);   // status 400 and up: no body, an error
    c->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);      // we are not on the main thread
    c->easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    c->easy_setopt(curl, CURLOPT_USERAGENT, "Lumora");
    c->easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(grenzen.zeitMs));
    c->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(grenzen.verbindungMs));
    c->easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(grenzen.hoechstBytes));
    c->easy_setopt(curl, CURLOPT_WRITEFUNCTION, &schreiben);
    c->easy_setopt(curl, CURLOPT_WRITEDATA, &lauf);
    c->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &fortschritt);
    c->easy_setopt(curl, CURLOPT_XFERINFODATA, &lauf);
    c->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    c->easy_setopt(curl, CURLOPT_ERRORBUFFER, fehlerpuffer);

    const CURLcode code = c->easy_perform(curl);

    long status = 0;
    c->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    ergebnis.httpStatus = status;
    char* endadresse = nullptr;
    if (c->easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &endadresse) == CURLE_OK && endadresse)
        ergebnis.adresse = QString::fromUtf8(endadresse);
    char* typ = nullptr;
    if (c->easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &typ) == CURLE_OK && typ)
        ergebnis.inhaltstyp = QString::fromLatin1(typ);
    c->easy_cleanup(curl);

    if (lauf.zuGross || code == CURLE_FILESIZE_EXCEEDED) {
        ergebnis.fehlertext =
            Text::tr("Die Antwort ist größer als %1 Bytes: %2").arg(grenzen.hoechstBytes).arg(url);
    } else if (lauf.schreibfehler) {
        ergebnis.fehlertext = lauf.datei->fehlertext();
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        ergebnis.abgebrochen = true;
        ergebnis.fehlertext = Text::tr("Übertragung abgebrochen: %1").arg(url);
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        ergebnis.fehlertext = Text::tr("Zeitlimit überschritten: %1").arg(url);
    } else if (code == CURLE_HTTP_RETURNED_ERROR || (code == CURLE_OK && (status < 200 || status > 299))) {
        ergebnis.fehlertext = Text::tr("Der Server antwortet mit HTTP-Status %1: %2").arg(status).arg(url);
    } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
        ergebnis.fehlertext = Text::tr("Adresse nicht erlaubt (nur http und https): %1").arg(ergebnis.adresse);
    } else if (code != CURLE_OK) {
        const QString grund = fehlerpuffer[0] ? QString::fromLocal8Bit(fehlerpuffer)
                                              : QString::fromUtf8(c->easy_strerror(code));
        ergebnis.fehlertext = Text::tr("Übertragung fehlgeschlagen: %1 (%2)").arg(url, grund);
    } else {
        ergebnis.ok = true;
    }
    return ergebnis;
}

// The frame of holenBytes and holen: the address check, the worker thread
// and the count of running transfers.
Uebertragung::Ergebnis ausfuehren(const QString& url, const Uebertragung::Grenzen& grenzen,
                                  const std::function<Uebertragung::Ergebnis(Lauf&)>& arbeit)
{
    if (!Uebertragung::erlaubt(url)) {
        Uebertragung::Ergebnis ergebnis;
        ergebnis.adresse = url;
        ergebnis.fehlertext = Text::tr("Adresse nicht erlaubt (nur http und https): %1").arg(url);
        return ergebnis;
    }
    Lauf lauf;
    lauf.hoechstBytes = grenzen.hoechstBytes;
    lauf.abbruchstand = g_abbruchstand.load();

    // The wait shows how much has come and ends the transfer on Cancel.
    const std::unique_ptr<Warteanzeige> anzeige = Dialoge::instanz().warten(
        Text::tr("Übertragung läuft: %1").arg(url), [] { Uebertragung::abbrechen(); });
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] { anzeige->stand(lauf.stand.load(), lauf.gesamt.load()); });
    if (QCoreApplication::instance())
        takt.start(200);

    Uebertragung::Ergebnis ergebnis;
    ++g_laufend;
    Uebertragung::imHintergrund([&] { ergebnis = arbeit(lauf); });
    --g_laufend;
    return ergebnis;
}

} // namespace

bool Uebertragung::erlaubt(const QString& url)
{
    const QUrl adresse(url.trimmed());
    const QString schema = adresse.scheme().toLower();
    return adresse.isValid() && (schema == "http" || schema == "https") && !adresse.host().isEmpty();
}

Uebertragung::Ergebnis Uebertragung::holenBytes(const QString& url, const Grenzen& grenzen)
{
    return ausfuehren(url, grenzen, [&](Lauf& lauf) {
        QByteArray daten;
        lauf.puffer = &daten;
        Ergebnis ergebnis = uebertragen(url.trimmed(), grenzen, lauf);
        if (ergebnis.ok)
            ergebnis.daten = std::move(daten);
        return ergebnis;
    });
}

Uebertragung::Ergebnis Uebertragung::holen(const QString& url, const QString& zieldatei,
                                           const Grenzen& grenzen)
{
    return ausfuehren(url, grenzen, [&](Lauf& lauf) {
        SichereDatei datei(zieldatei);
        if (!datei.oeffnen()) {
            Ergebnis ergebnis;
            ergebnis.adresse = url;
            ergebnis.fehlertext = datei.fehlertext();
            return ergebnis;
        }
        lauf.datei = &datei;
        Ergebnis ergebnis = uebertragen(url.trimmed(), grenzen, lauf);
        if (!ergebnis.ok) {
            datei.verwerfen();
        } else if (!datei.abschliessen(&ergebnis.fehlertext)) {
            ergebnis.ok = false;
        }
        return ergebnis;
    });
}

bool Uebertragung::laeuft()
{
    return g_laufend.load() > 0;
}

void Uebertragung::abbrechen()
{
    ++g_abbruchstand;
}

quint64 Uebertragung::abbruchstand()
{
    return g_abbruchstand.load();
}

namespace {

// One call of imHintergrund as the two threads share it.
struct Hintergrundarbeit
{
    std::mutex sperre;
    std::condition_variable erledigt;
    bool fertig = false;
    QEventLoop* schleife = nullptr;   // the caller waits in it; quit when done
};

// The threads the work runs on stay for the next call: an FTP session's
// calls come one after another, and a thread of its own each time costs
// more than a step on a near server. A call made while another waits gets a
// thread of its own, so neither waits for the other.
QThreadPool& arbeitsfaeden()
{
    static QThreadPool* faeden = [] {
        auto* f = new QThreadPool;
        f->setMaxThreadCount(64);
        f->setExpiryTimeout(60 * 1000);
        return f;
    }();
    return *faeden;
}

// Most steps end within moments. The caller waits that long without an event
// loop of its own; events run at least this often all the same.
constexpr int kKurzwarteMs = 20;
constexpr int kEreignistaktMs = 40;

} // namespace

void Uebertragung::imHintergrund(const std::function<void()>& arbeit)
{
    if (!QCoreApplication::instance()) {
        arbeit();
        return;
    }
    thread_local QElapsedTimer ereignisse;
    if (!ereignisse.isValid())
        ereignisse.start();

    auto stand = std::make_shared<Hintergrundarbeit>();
    arbeitsfaeden().start([stand, &arbeit] {
        arbeit();
        const std::lock_guard<std::mutex> halten(stand->sperre);
        stand->fertig = true;
        stand->erledigt.notify_all();
        // Queued: it reaches the loop even when the work ends before exec() starts.
        if (stand->schleife)
            QMetaObject::invokeMethod(stand->schleife, &QEventLoop::quit, Qt::QueuedConnection);
    });

    QEventLoop schleife;
    {
        std::unique_lock<std::mutex> warten(stand->sperre);
        if (!stand->erledigt.wait_for(warten, std::chrono::milliseconds(kKurzwarteMs),
                                      [&] { return stand->fertig; }))
            stand->schleife = &schleife;
    }
    if (stand->schleife) {
        schleife.exec();
        std::unique_lock<std::mutex> warten(stand->sperre);
        stand->erledigt.wait(warten, [&] { return stand->fertig; });
        stand->schleife = nullptr;
    } else if (ereignisse.hasExpired(kEreignistaktMs)) {
        QCoreApplication::processEvents();
    } else {
        return;
    }
    ereignisse.start();
}
