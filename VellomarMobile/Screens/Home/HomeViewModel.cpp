#include "VellomarMobile/Screens/Home/HomeViewModel.h"

#include <utility>

HomeViewModel::HomeViewModel(PageDependencies dependencies, int initialIndex)
    : MultiPageViewModel(std::move(dependencies), nullptr), initialIndex_(initialIndex) {}
