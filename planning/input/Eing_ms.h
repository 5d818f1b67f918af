#pragma once
// Asks for one length in mm; the caller sets the prompt and caption, asks
// and reads the length afterwards.
#include "Forms.h"

class TButton;
class TEdit;
class TLabel;
class TPanel;

class TEingMS : public TForm {
public:
    TEingMS();

    TLabel* Label1;
    TEdit* Edit1;     // length, mm
    TLabel* Label2;
    TButton* Button1; // OK
    TPanel* ansicht;

    // Shows the dialog modally with `proposed` in the length field. "OK"
    // takes a length only when the shared check accepts it (a whole number
    // of millimetres above 0, decimals rounded and shown); otherwise the
    // field's previous value comes back with the check's message. False
    // when the dialog was closed by its frame with a length the check
    // refuses: the caller places nothing.
    bool ask(const QString& proposed);
    // The check of the length field, as "OK" runs it.
    bool take_length();
    // The length the field holds, in mm, after the check took it.
    double length() const;

    void Button1Click(TObject* Sender);
    void FormActivate(TObject* Sender);
};

extern FormRef<TEingMS> EingMS;
