#pragma once

#include "ablauf/umgebung/programmlauf.h"
#include "albumwindow/frmaddimages.h"

#include <QPushButton>

#include <gtest/gtest.h>

// The add-pictures dialog, once it opens, answered with "&Alle zufügen".
inline void alleZufuegen()
{
    Programmlauf::sobaldModal([](QWidget* modal) {
        auto* dialog = qobject_cast<frmAddImages*>(modal);
        ASSERT_NE(dialog, nullptr);
        Programmlauf::klicken(dialog->alle());
        if (dialog->isVisible())
            Programmlauf::klicken(dialog->cmdDone());
    });
}
