// The browser module: the browser engine behind the interface the HTML view
// knows (platform/browser.h). Built as a plugin of its own and loaded at the
// first browser, so no program links the engine.
#include "platform/browser.h"

#include <QCoreApplication>
#include <QObject>
#include <QOpenGLContext>
#include <QPointer>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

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

class Webbrowser : public Browser
{
public:
    Webbrowser(QWidget* eltern, Ereignisse ereignisse)
        : m_profil(new QWebEngineProfile(eltern))
    {
        // Every page comes from where it lies, as the old browser was told
        // for each navigation.
        m_profil->setHttpCacheType(QWebEngineProfile::NoCache);
        m_view = new QWebEngineView(m_profil, eltern);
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
        teilkontextAnlegen();
        return std::make_unique<Webbrowser>(eltern, std::move(ereignisse));
    }
};

} // namespace

#include "webbrowser.moc"
