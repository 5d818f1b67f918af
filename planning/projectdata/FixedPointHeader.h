#pragma once
// What the four fixed-point project headers share: their code for the
// project book and the sender choice, and the module's "Speichern".
#include "projektstatik.h"

class TFixedPointHeader : public Tprojektstatik {
public:
    // code: 2 L-bend ... 5 trestle; saveItem: the designer name of the
    // module's "Speichern" menu item of the main window.
    TFixedPointHeader(int code, const char* name, const QString& caption, const char* saveItem);

    int header_code() const override { return code_; }

protected:
    // The module's save command writes the project file and, after a
    // successful save, puts the file's path into Panel1 of its header form.
    bool save_project() override;

private:
    int code_;
    QString saveItem_;
};
