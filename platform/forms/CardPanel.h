#pragma once
// A panel that shows one of its cards at a time; each card fills the panel.
// Setting the active card from code fires nothing.
#include "Controls.h"

#include <vector>

class TCardPanel;

class TCard : public TControl {
public:
    explicit TCard(TCardPanel* panel);
    ~TCard() override;
    TCardPanel* cardPanel() const { return panel_; }
    int cardIndex() const;

private:
    TCardPanel* panel_;
};

class TCardPanel : public TControl {
public:
    explicit TCardPanel(QWidget* parent = nullptr);
    ~TCardPanel() override;

    int CardCount() const { return int(cards_.size()); }
    TCard* Cards(int index) const;
    TCard* activeCard() const { return active_; }
    void setActiveCard(TCard* card);
    int activeCardIndex() const;
    void setActiveCardIndex(int index);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class TCard;
    void add_card(TCard* card);
    void remove_card(TCard* card);
    std::vector<TCard*> cards_;
    TCard* active_ = nullptr;
};
