#pragma once

// Everything of the declarative view layer but the date picker
// (DatePicker.h, which reads the calendar) and the views that host it
// among the platform's views (HostingView.h, UIHostingController.h, which
// read UIView.h): include this one header.

#include "Platform/DeclarativeUI/Animation.h"
#include "Platform/DeclarativeUI/AnyView.h"
#include "Platform/DeclarativeUI/Binding.h"
#include "Platform/DeclarativeUI/Color.h"
#include "Platform/DeclarativeUI/Controls.h"
#include "Platform/DeclarativeUI/Environment.h"
#include "Platform/DeclarativeUI/Font.h"
#include "Platform/DeclarativeUI/GeometryReader.h"
#include "Platform/DeclarativeUI/Gesture.h"
#include "Platform/DeclarativeUI/Image.h"
#include "Platform/DeclarativeUI/LazyStacks.h"
#include "Platform/DeclarativeUI/Modifiers.h"
#include "Platform/DeclarativeUI/Preference.h"
#include "Platform/DeclarativeUI/ProgressView.h"
#include "Platform/DeclarativeUI/ScrollView.h"
#include "Platform/DeclarativeUI/Shape.h"
#include "Platform/DeclarativeUI/Stacks.h"
#include "Platform/DeclarativeUI/State.h"
#include "Platform/DeclarativeUI/Text.h"
#include "Platform/DeclarativeUI/View.h"
