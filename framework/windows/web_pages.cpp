/*
 * Hands fixed addresses to openUrl; help tries a path from the registry first and falls back on
 * the tutorials page when openUrl reports failure.
 */
#include "framework/windows/web_pages.h"

#include "framework/plug_in_interface.h"
#include "framework/windows/utilities.h"

void openWebSite() { openUrl(QRV_WEB_SITE_URL); }

void openUpdatePage() { openUrl(QRV_UPDATE_URL "?app=" QRV_PRODUCT_CODE); }

void CQRVPlugInInterface::openHelp() {
    const auto path =
        readRegistryString(RegistryRoot::kLocalMachine, LR"(Software\Quorvane\Quorvane Diraru)", L"HelpPath");
    if (!openUrl(toNarrowString(path.value_or(L"")))) openUrl(QRV_TUTORIALS_URL);
}
