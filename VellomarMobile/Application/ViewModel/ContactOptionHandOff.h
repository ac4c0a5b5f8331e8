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
// The choices of the call and e-mail preferences: "ask", then the available
// apps; empty when no app of the kind is available.
std::vector<ContactOption> askCallItems();
std::vector<ContactOption> askEmailItems();

// Whether the device can open a call app (phone or Zoom phone).
bool isCallServiceAvailable();
// Whether the device can open a mail app (Gmail, Outlook or Mail).
bool isEmailServiceAvailable();

// Opens the option's scheme followed by the number with its blanks removed
// ("tel://0400123456", see ContactOptions::callURL); nothing when that makes
// no URL or no app takes it.
void callNumber(ContactOption option, const std::string& number);

// Opens a new e-mail to the address in the option's mail app. The address,
// subject and body are given as plain text and percent-encoded here (see
// ContactOptions::mailURL). An option that is no mail app opens nothing (its
// name is printed as a diagnostic line).
void openMail(ContactOption option, const std::string& address, const std::string& subject = "",
              const std::string& body = "");
