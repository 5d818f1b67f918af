/*
 * Keeps a list of cards in a panel and shows the active one, with the others hidden. A card joins
 * the list in its constructor and leaves it in its destructor. Choosing a card by index goes
 * through setActiveCard, which also settles what is visible.
 */
#include "CardPanel.h"

#include <QResizeEvent>

#include <algorithm>

TCard::TCard(TCardPanel* panel)
    : TControl(panel), panel_(panel)
{
    panel_->add_card(this);
}

TCard::~TCard()
{
    if (panel_)
        panel_->remove_card(this);
}

int TCard::cardIndex() const
{
    const auto& c = panel_->cards_;
    return int(std::find(c.begin(), c.end(), this) - c.begin());
}

TCardPanel::TCardPanel(QWidget* parent)
    : TControl(parent)
{
}

TCardPanel::~TCardPanel()
{
    // Each card takes itself out of the list when it goes. QWidget would
    // delete the cards only after this panel's list is gone, so they go here.
    while (!cards_.empty())
        delete cards_.back();
}

TCard* TCardPanel::Cards(int index) const
{
    return index >= 0 && index < CardCount() ? cards_[index] : nullptr;
}

void TCardPanel::setActiveCard(TCard* card)
{
    // A card of another panel is ignored; null passes and hides every card.
    if (card && card->cardPanel() != this)
        return;
    active_ = card;
    for (TCard* c : cards_)
        c->setVisible(c == card);
}

int TCardPanel::activeCardIndex() const
{
    return active_ ? active_->cardIndex() : -1;
}

void TCardPanel::setActiveCardIndex(int index)
{
    // An index out of range becomes null in Cards, so it leaves no card active.
    setActiveCard(Cards(index));
}

void TCardPanel::resizeEvent(QResizeEvent* e)
{
    TControl::resizeEvent(e);
    for (TCard* c : cards_)
        c->setGeometry(rect());
}

void TCardPanel::add_card(TCard* card)
{
    cards_.push_back(card);
    card->setGeometry(rect());
    // Without an active card, as in an empty panel, the newcomer takes that place.
    if (!active_)
        active_ = card;
    card->setVisible(card == active_);
}

void TCardPanel::remove_card(TCard* card)
{
    cards_.erase(std::remove(cards_.begin(), cards_.end(), card), cards_.end());
    if (active_ == card)
        active_ = cards_.empty() ? nullptr : cards_.front();
}
