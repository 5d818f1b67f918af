#pragma once
// The U-bend module: an expansion loop between two fixed points; each half
// of the pipe length pushes against one leg of the loop.
#include "BendWindow.h"

class TUBogen : public TBendWindow {
public:
    TUBogen();

    TComboBox* ComboBox2;   // friction list
    TLabel* Label15;        // "L/2 ="
    TLabel* Label16;        // "LA ="
    TMemo* Memo2;           // label of the minimum leg length

    void ComboBox2Change(TObject* Sender);
    // Calculates the U-bend from the window's controls and writes the results.
    void compute_u_bend();
    void compute() override { compute_u_bend(); }
    TDF_RL_LBogen* pipe_dialog() const override;
    void PaintBox1Paint(TObject* Sender);
    void draw_sketch(class TCanvas* canvas, int width, int height);

protected:
    void translate_captions() override;
};

extern FormRef<TUBogen> UBogen;
