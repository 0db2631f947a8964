#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtPlugin>

#include <functional>
#include <memory>

class QWidget;

// The browser the HTML view shows its pages in, over the browser engine
// (QtWebEngine). The engine is by far the largest library the program uses
// and costs a good part of a start-up to load, so no program links it: the
// browser lives in a module of its own (src/browser), which anlegen() loads
// when the first browser is made. A session that never shows a page loads
// none of it.
class Browser
{
public:
    // A navigation the engine is about to start, in the top page or a frame.
    // Jumps to an anchor of the shown page start none.
    struct Navigation
    {
        QUrl adresse;
        bool hauptrahmen = true;
        bool verweis = false;   // the reader clicked a link
    };

    // What the browser reports, on the user-interface thread. The answer to
    // `navigation` must come at once: it may decide, but it must not open
    // dialogs or fetch anything before it returns.
    struct Ereignisse
    {
        std::function<void()> adresseGeaendert;   // also by going back and forward
        std::function<void()> ladenBegonnen;
        std::function<void(bool ok)> ladenBeendet;
        std::function<bool(const Navigation&)> navigation;   // false stops it
        // A page or frame set window.status.
        std::function<void(const QString& text)> statustext;
        // A frame jumped to an anchor; `adresse` is the frame's new address.
        std::function<void(const QUrl& adresse)> rahmenanker;
    };

    virtual ~Browser() = default;

    // A browser whose widget is a child of `eltern`, its pages from a profile
    // of its own that keeps no HTTP cache. Null when the module cannot be
    // loaded; `fehler` (when given) then says why. The engine's sandbox cannot
    // run for root, nor without user namespaces, and the engine then ends the
    // whole process as it starts: before it loads, its sandbox is turned off,
    // and `hinweis` (when given) says so, once per run; "" otherwise.
    static std::unique_ptr<Browser> anlegen(QWidget* eltern, Ereignisse ereignisse,
                                            QString* fehler = nullptr, QString* hinweis = nullptr);

    virtual QWidget* widget() const = 0;
    virtual void laden(const QUrl& adresse) = 0;
    virtual QUrl adresse() const = 0;
    virtual void zurueck() = 0;
    virtual void vor() = 0;
    virtual bool kannZurueck() const = 0;
    virtual bool kannVor() const = 0;
    virtual void anhalten() = 0;
    virtual void neuLaden() = 0;
    // Runs `skript` in the shown page; its result is not waited for.
    virtual void skriptAusfuehren(const QString& skript) = 0;
    // Runs `skript` in the shown page and hands its result to `ergebnis` later.
    virtual void skriptAuswerten(const QString& skript, std::function<void(const QVariant&)> ergebnis) = 0;
};

// The module's root object: it makes the browsers. Header-only, so the module
// needs nothing of the program's library.
class Browserfabrik
{
public:
    virtual ~Browserfabrik() = default;
    virtual std::unique_ptr<Browser> anlegen(QWidget* eltern, Browser::Ereignisse ereignisse) = 0;
};

#define LUMORA_BROWSERFABRIK_IID "org.lumora.Browserfabrik/1"
Q_DECLARE_INTERFACE(Browserfabrik, LUMORA_BROWSERFABRIK_IID)
