/*
 * Joins the office's texts as stored, without trimming or checking them.
 */
#include "VellomarMobile/Models/User/SupportCenter.h"

std::string SupportCenter::menuText() const {
  return flag + " " + center + ": " + phone;
}
