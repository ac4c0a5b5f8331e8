/*
 * Explicitly instantiates the opener that pairs the contact screen with its view model.
 */
#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewController.h"

#include "VellomarMobile/Screens/Details/RecordDetailOpening.h"

template struct RecordDetailOpener<ContactDetailViewController, ContactDetailViewModel>;
