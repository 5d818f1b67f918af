#pragma once
// Finding the controls of a kind among the widgets below a window.
#include "Controls.h"

#include <QList>

// The controls of kind T below `root`. The controls carry no meta-object of
// their own, so findChildren<T*> would hand back every widget below `root`
// as a T, the toolkit's own scroll areas and viewports among them.
template <class T>
QList<T*> controls_below(const QWidget* root, Qt::FindChildOptions options = Qt::FindChildrenRecursively)
{
    QList<T*> found;
    for (QWidget* w : root->findChildren<QWidget*>(QString(), options))
        if (auto* c = dynamic_cast<T*>(w))
            found.push_back(c);
    return found;
}
