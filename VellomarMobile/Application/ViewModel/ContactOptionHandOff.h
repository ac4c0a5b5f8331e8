#pragma once

#include <string>
#include <vector>

#include "VellomarMobile/Models/Contacts/ContactOption.h"

// Hands a call, a text message or a new e-mail to the app of a contact
// option, through the URL opener shared by the app (`sharedURLOpener`).
// Used on the main thread.

// The option's display name, localised ("Phone", "Gmail").
std::string name(ContactOption option);

// The call apps (phone, then Zoom phone) and the mail apps (Gmail, Outlook,
// then Mail) that the device can open, in that order. Asked afresh on every
// call.
std::vector<ContactOption> callServices();
std::vector<ContactOption> emailServices();

// Whether the device can open a call app (phone or Zoom phone).
bool isCallServiceAvailable();
// Whether the device can open a mail app (Gmail, Outlook or Mail).
bool isEmailServiceAvailable();

// Opens the option's scheme followed by the number with its blanks removed
// ("tel://0400123456"); nothing when that makes no URL or no app takes it.
void callNumber(ContactOption option, const std::string& number);

// Opens a new e-mail to the address in the option's mail app. The address,
// subject and body are put in the URL as given: callers encode free text
// themselves. An option that is no mail app opens nothing (its name is
// printed as a diagnostic line).
void openMail(ContactOption option, const std::string& address, const std::string& subject = "",
              const std::string& body = "");
