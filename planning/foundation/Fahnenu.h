/*
 * A form with seventeen flag buttons, each with its own click handler, and one plain button. The
 * print country in force is not kept here: the language sources read it from the tag of Land1 in
 * the print dialog, and take 0 while that dialog does not exist. Texts looked up later follow that
 * tag.
 */
#pragma once
// The print-country choice: each flag sets the print dialog's country index
// and glyph; the country's language is that of the report texts.
#include "Forms.h"

class TButton;
class TPanel;
class TSpeedButton;

class TFahnen : public TForm {
public:
    TFahnen();

    TPanel* Panel1;

    TSpeedButton* Buttondeu;
    TSpeedButton* Buttoneng;
    TSpeedButton* Buttonfranz;
    TSpeedButton* Buttonung;
    TSpeedButton* Buttonital;
    TSpeedButton* Buttontsche;
    TSpeedButton* Buttonkroat;
    TSpeedButton* Buttonspan;
    TSpeedButton* Buttonpolen;
    TSpeedButton* Buttonniederl;
    TSpeedButton* Buttonnorge;
    TSpeedButton* Buttonportu;
    TSpeedButton* Buttonschwed;
    TSpeedButton* ButtonRus;
    TSpeedButton* ButtonLV;
    TSpeedButton* SB_Slovensko;
    TSpeedButton* SB_Slowenien;
    TButton* Button1;

    void ButtondeuClick(TObject* Sender);
    void ButtonengClick(TObject* Sender);
    void ButtonfranzClick(TObject* Sender);
    void ButtonungClick(TObject* Sender);
    void ButtonitalClick(TObject* Sender);
    void ButtontscheClick(TObject* Sender);
    void ButtonkroatClick(TObject* Sender);
    void ButtonspanClick(TObject* Sender);
    void ButtonpolenClick(TObject* Sender);
    void ButtonniederlClick(TObject* Sender);
    void ButtonnorgeClick(TObject* Sender);
    void ButtonportuClick(TObject* Sender);
    void ButtonschwedClick(TObject* Sender);
    void ButtonRusClick(TObject* Sender);
    void ButtonLVClick(TObject* Sender);
    void SB_SlovenskoClick(TObject* Sender);
    void SB_SlowenienClick(TObject* Sender);
    void Button1Click(TObject* Sender);
    void FormActivate(TObject* Sender);

private:
    // A flat flag button whose tag is its print-country index.
    TSpeedButton* add_flag(const char* name, const QString& flag, int left, int top, const QString& hint,
                           int country);
    // The button alone identifies the country, because its tag holds the index. Once the print
    // dialog's index differs, the next apply_language_if_changed finds another key and runs every
    // language step again.
    void choose(TSpeedButton* button);
};

// Calling existing() on such a reference asks for the window without making it.
extern FormRef<TFahnen> Fahnen;
