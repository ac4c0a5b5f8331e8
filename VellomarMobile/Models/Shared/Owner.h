#pragma once

#include "VellomarMobile/Models/Shared/ServicePerson.h"

// What a record of the service must offer to be read as an owner. The
// owner selection sets of the contact, company and job detail queries offer
// it as they are.
template <class Source>
concept OwnerProtocol = ServicePersonProtocol<Source>;

// The person who owns a contact, company or job at the service.
struct OwnerRole;
using Owner = ServicePerson<OwnerRole>;
