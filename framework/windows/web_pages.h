#pragma once

/// These open the maker's pages in the user's browser. The addresses are build settings.
void openWebSite();
/// The page, not the plug-in, says whether there is a newer version.
void openUpdatePage();
