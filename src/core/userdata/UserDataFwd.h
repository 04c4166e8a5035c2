#pragma once

/// The records of the player save.
inline namespace GameManager_UserData {
class UserData_Arcade;
class UserData_Global;
class UserData_InventoryItem;
class UserData_LeaderBoard;
class UserData_Level;
class UserData_PlayerLeaderBoard_League;
class UserData_Region;
struct UserData_Area_Tmp;
}  // namespace GameManager_UserData
