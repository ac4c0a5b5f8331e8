#pragma once

// How an avatar is drawn: as a person or as a company.
enum class AvatarStyle { person, company };
