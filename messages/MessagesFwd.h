#pragma once
// The wire types that model interfaces name by reference or by value of an enumeration, declared
// without the generated header (tens of thousands of lines): sources that read or build the messages
// include messages/messages.pb.h themselves. The enumerations' underlying type is the generated one;
// MessagesReflection.cpp includes both headers, so a difference fails to compile there.

namespace google::protobuf {
template <typename Element> class RepeatedPtrField;
}

enum BadgeType : int;
enum Buff : int;
enum Currency : int;
enum VanityItemType : int;

class BuffInfo;
class CurrencyItem;
class EventInfo;
class EventInfo_EventTaskInfo;
class HuntedPreyScore;
class LevelUpInfo;
class LoginReply;
class Lure;
class PlayerLevelInfo;
class PriceInfo;
class WeaponInfo;
