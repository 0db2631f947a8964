// The browser module: the browser engine behind the interface the HTML view
// knows (platform/browser.h). Built as a plugin of its own and loaded at the
// first browser, so no program links the engine.
#include "platform/browser.h"

#include <QCoreApplication>
#include <QObject>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QQuickWindow>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include <mutex>

QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
QT_END_NAMESPACE

namespace {

QOpenGLContext* teilkontext = nullptr;

void teilkontextLoeschen()
{
    if (qt_gl_global_share_context() == teilkontext)
        qt_gl_set_global_share_context(nullptr);
    delete teilkontext;
    teilkontext = nullptr;
}

// The engine hands its pictures to the widgets through an OpenGL context
// shared with them. Linked into a program it makes that context itself while
// the application object is being made; loaded afterwards it does not, and
// fails on the first page. So the module makes it, as the engine would,
// before the first browser.
void teilkontextAnlegen()
{
    if (qt_gl_global_share_context())
        return;
    teilkontext = new QOpenGLContext;
    teilkontext->setFormat(QSurfaceFormat::defaultFormat());
    teilkontext->create();   // without OpenGL (offscreen) the engine draws in software
    qt_gl_set_global_share_context(teilkontext);
    qAddPostRoutine(teilkontextLoeschen);
}

// Whether OpenGL is missing here or drawn by the processor (Mesa's software
// rasterisers, as on a virtual display or a machine without a graphics driver).
bool openGLImProzessor()
{
    QOpenGLContext kontext;
    kontext.setFormat(QSurfaceFormat::defaultFormat());
    if (!kontext.create())
        return true;
    QOffscreenSurface flaeche;
    flaeche.setFormat(kontext.format());
    flaeche.create();
    if (!kontext.makeCurrent(&flaeche))
        return true;
    const auto* name = reinterpret_cast<const char*>(kontext.functions()->glGetString(GL_RENDERER));
    const QByteArray geraet = QByteArray(name ? name : "").toLower();
    kontext.doneCurrent();
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (geraet.contains(software))
            return true;
    }
    return false;
}

// A browser drawn through OpenGL makes its whole main window a window drawn
// through OpenGL, for good: from then on every caret blink, every clock and
// status text, every frame of the view's flag composes the whole window, the
// key windows' too, after the view was left. A graphics card does that
// cheaply; OpenGL drawn by the processor keeps the idle program busy with it,
// and draws the pages at several times the cost of the engine's own software
// drawing. So where OpenGL is drawn by the processor, or missing, the engine
// draws in software and the window stays a plain one. A choice the user made
// in the environment stands.
void zeichenwegWaehlen()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return;
    if (openGLImProzessor())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

// Pages tell the reader things through window.status, which the engine
// ignores. A script in every document and frame gives it a setter that
// passes the text on, and reports anchor jumps inside frames, which start no
// navigation. Reports travel as console messages behind a mark of our own.
const QString meldemarke = QStringLiteral("\x01lumora:");

QWebEngineScript meldeskript()
{
    QWebEngineScript skript;
    skript.setName(QStringLiteral("lumora-meldungen"));
    skript.setInjectionPoint(QWebEngineScript::DocumentCreation);
    skript.setWorldId(QWebEngineScript::MainWorld);
    skript.setRunsOnSubFrames(true);
    skript.setSourceCode(QStringLiteral(R"((function () {
    var melden = console.log.bind(console);
    var text = '';
    try {
        Object.defineProperty(window, 'status', {
            configurable: false,
            get: function () { return text; },
            set: function (wert) { text = String(wert); melden('\u0001lumora:status:' + text); }
        });
    } catch (e) {}
    if (window !== window.top)
        window.addEventListener('hashchange', function () { melden('\u0001lumora:anker:' + location.href); });
})();)"));
    return skript;
}

class Seite : public QWebEnginePage
{
public:
    Seite(QWebEngineProfile* profil, QObject* eltern, const Browser::Ereignisse& ereignisse)
        : QWebEnginePage(profil, eltern)
        , m_navigation(ereignisse.navigation)
        , m_statustext(ereignisse.statustext)
        , m_rahmenanker(ereignisse.rahmenanker)
    {
        scripts().insert(meldeskript());
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType typ, bool hauptrahmen) override
    {
        if (!m_navigation)
            return true;
        return m_navigation({url, hauptrahmen, typ == NavigationTypeLinkClicked});
    }

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& meldung, int,
                                  const QString&) override
    {
        if (!meldung.startsWith(meldemarke))
            return;
        const QString rest = meldung.mid(meldemarke.size());
        if (rest.startsWith(QLatin1String("status:")) && m_statustext)
            m_statustext(rest.mid(7));
        else if (rest.startsWith(QLatin1String("anker:")) && m_rahmenanker)
            m_rahmenanker(QUrl(rest.mid(6)));
    }

private:
    std::function<bool(const Browser::Navigation&)> m_navigation;
    std::function<void(const QString&)> m_statustext;
    std::function<void(const QUrl&)> m_rahmenanker;
};

class Webbrowser : public Browser
{
public:
    Webbrowser(QWidget* eltern, Ereignisse ereignisse)
        : m_profil(new QWebEngineProfile(eltern))
    {
        // Every page comes from where it lies, as the old browser was told
        // for each navigation.
        m_profil->setHttpCacheType(QWebEngineProfile::NoCache);
        m_view = new QWebEngineView(eltern);
        m_view->setPage(new Seite(m_profil, m_view, ereignisse));
        m_view->setObjectName(QStringLiteral("HTMLView"));
        if (ereignisse.adresseGeaendert)
            QObject::connect(m_view, &QWebEngineView::urlChanged, m_view,
                             [f = ereignisse.adresseGeaendert](const QUrl&) { f(); });
        if (ereignisse.ladenBegonnen)
            QObject::connect(m_view, &QWebEngineView::loadStarted, m_view, ereignisse.ladenBegonnen);
        if (ereignisse.ladenBeendet)
            QObject::connect(m_view, &QWebEngineView::loadFinished, m_view, ereignisse.ladenBeendet);
    }

    ~Webbrowser() override
    {
        // The page goes before the profile it was made with.
        delete m_view;
        delete m_profil;
    }

    QWidget* widget() const override { return m_view; }
    void laden(const QUrl& adresse) override { m_view->load(adresse); }
    QUrl adresse() const override { return m_view->url(); }
    void zurueck() override { m_view->back(); }
    void vor() override { m_view->forward(); }
    bool kannZurueck() const override { return m_view->history()->canGoBack(); }
    bool kannVor() const override { return m_view->history()->canGoForward(); }
    void anhalten() override { m_view->stop(); }
    void neuLaden() override { m_view->reload(); }
    void skriptAusfuehren(const QString& skript) override { m_view->page()->runJavaScript(skript); }
    void skriptAuswerten(const QString& skript, std::function<void(const QVariant&)> ergebnis) override
    {
        m_view->page()->runJavaScript(skript, ergebnis);
    }

private:
    QPointer<QWebEngineProfile> m_profil;
    QPointer<QWebEngineView> m_view;
};

class Webbrowserfabrik : public QObject, public Browserfabrik
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LUMORA_BROWSERFABRIK_IID)
    Q_INTERFACES(Browserfabrik)

public:
    std::unique_ptr<Browser> anlegen(QWidget* eltern, Browser::Ereignisse ereignisse) override
    {
        // Decided once, before the engine starts; the engine asks for the
        // shared context either way.
        static std::once_flag einmal;
        std::call_once(einmal, zeichenwegWaehlen);
        teilkontextAnlegen();
        return std::make_unique<Webbrowser>(eltern, std::move(ereignisse));
    }
};

} // namespace

#include "webbrowser.moc"
