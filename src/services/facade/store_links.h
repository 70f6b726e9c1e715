#pragma once

#include <string>

// The pages of the app store that the publisher's settings name. Without one, nothing opens.
namespace frostrow::StoreLinks {

// These two take a package id, or the full address of an app's page.
std::string PackageOf(const std::string& link);
void OpenAppPage(const std::string& link);

// Takes a developer's number or name, or the full address of either.
void OpenDeveloperPage(const std::string& link);

// Opens the app's page in the device's own store app.
void OpenInMarket(const std::string& package);

}  // namespace frostrow::StoreLinks
