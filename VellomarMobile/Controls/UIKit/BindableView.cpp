/*
 * Keeps the card's colours and sizes out of the class templates, whose header then needs no
 * configuration includes; BindableCellView's constructor calls it.
 */
#include "VellomarMobile/Controls/UIKit/BindableView.h"

#include "Platform/UI/CALayer.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"

void styleCellCardLayer(CALayer& card) {
  card.setBackgroundColor(Colors::cellBackground());
  card.setCornerRadius(Sizes::radiusM);
  card.setShadowOffset({0, 2});
  card.setShadowRadius(4);
  card.setShadowColor(Colors::cardShadow());
  card.setShadowOpacity(1);
}
