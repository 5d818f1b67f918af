#pragma once
// Typing into a field as a user does: key by key, over what it held, so
// that the field's key rules (a digits-only rule, a length limit) act on
// what is typed as they do on the desktop.
#include "StdCtrls.h"

#include <QLineEdit>
#include <QTest>

namespace pontix_test {

inline void type_over(TEdit* e, const QString& text)
{
    QLineEdit* line = e->lineEdit();
    line->setFocus();
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, text);
}

}  // namespace pontix_test
