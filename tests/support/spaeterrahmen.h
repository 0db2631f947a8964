#pragma once

#include "platform/fensterrahmen.h"

#include <QHash>
#include <QWidget>
#include <QWindow>

// The window manager as a test plays it: a window has no frame until the
// test frames it, which it reports as a window manager does, whenever the
// test says (after the window system drew the window, for one). Installed
// for its lifetime.
class SpaeterRahmen : public Fensterrahmen
{
public:
    SpaeterRahmen() { Fensterrahmen_Dienst::setzen(this); }
    ~SpaeterRahmen() override { Fensterrahmen_Dienst::setzen(nullptr); }
    SpaeterRahmen(const SpaeterRahmen&) = delete;
    SpaeterRahmen& operator=(const SpaeterRahmen&) = delete;

    QMargins raender(const QWidget& fenster) const override { return m_raender.value(&fenster); }

    // `fenster` gets the frame `rand`, reported when the window exists on
    // the window system.
    void rahmen(QWidget& fenster, const QMargins& rand)
    {
        m_raender.insert(&fenster, rand);
        if (QWindow* flaeche = fenster.windowHandle())
            Fensterrahmen::melden(*flaeche);
    }

private:
    QHash<const QWidget*, QMargins> m_raender;
};
