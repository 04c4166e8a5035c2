#pragma once

namespace GDPR_ConsentForm {

/// Shows the ad network's own consent form for as long as the network says that consent is required.
void CheckAndShow();

}  // namespace GDPR_ConsentForm
