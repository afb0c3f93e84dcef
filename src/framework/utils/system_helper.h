// The id by which outside services tell this installation from others.
#pragma once

#include <string>

namespace GFramework::Helper::SystemHelper {

// Random, and made once per installation: it says nothing about the hardware.
std::string deviceUniqueID();
void SetNewDeviceId(const std::string& id);

// The device id, unless a test has set another for this run.
std::string deviceNetworkUniqueID();
void ChangeNetworkIdForTesting(const std::string& id);

}  // namespace GFramework::Helper::SystemHelper

namespace SystemHelper = GFramework::Helper::SystemHelper;
