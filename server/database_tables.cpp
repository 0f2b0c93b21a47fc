#include "server/database_tables.h"

#include "server/sqlite_database.h"

namespace LocalServer {

namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS players (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  device_key TEXT NOT NULL UNIQUE,
  device_info TEXT NOT NULL DEFAULT '',
  account_type TEXT NOT NULL DEFAULT 'None',
  third_party_user TEXT,
  client_version INTEGER NOT NULL DEFAULT 0,
  credits INTEGER NOT NULL DEFAULT 0,
  diamonds INTEGER NOT NULL DEFAULT 0,
  yarns INTEGER NOT NULL DEFAULT 0,
  silver_vines INTEGER NOT NULL DEFAULT 0,
  spent_credits INTEGER NOT NULL DEFAULT 0,
  spent_diamonds INTEGER NOT NULL DEFAULT 0,
  room_level INTEGER NOT NULL DEFAULT 1,
  room_exp INTEGER NOT NULL DEFAULT 0,
  room_areas INTEGER NOT NULL DEFAULT 1,
  login_days INTEGER NOT NULL DEFAULT 0,
  last_login_day INTEGER NOT NULL DEFAULT -1,
  quest_intimacy INTEGER NOT NULL DEFAULT 0,
  pinball_balls INTEGER NOT NULL DEFAULT 0,
  pinball_fish_cups INTEGER NOT NULL DEFAULT 0,
  pinball_golden_cups INTEGER NOT NULL DEFAULT 0,
  pass_season INTEGER NOT NULL DEFAULT 0,
  pass_level INTEGER NOT NULL DEFAULT 0,
  pass_exp INTEGER NOT NULL DEFAULT 0,
  pass_ticket INTEGER NOT NULL DEFAULT 0,
  pass_normal_recv INTEGER NOT NULL DEFAULT 0,
  pass_paid_recv INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS players_third_party ON players(third_party_user, account_type)
  WHERE third_party_user IS NOT NULL;
CREATE TABLE IF NOT EXISTS devices (
  device_key TEXT PRIMARY KEY, player_id INTEGER NOT NULL REFERENCES players(id));
INSERT OR IGNORE INTO devices (device_key, player_id) SELECT device_key, id FROM players;
CREATE TABLE IF NOT EXISTS pets (
  player_id INTEGER NOT NULL REFERENCES players(id), pet_id INTEGER NOT NULL,
  level INTEGER NOT NULL, intimacy INTEGER NOT NULL, interact_count INTEGER NOT NULL,
  room_slot INTEGER NOT NULL, worn TEXT NOT NULL, added INTEGER NOT NULL,
  PRIMARY KEY (player_id, pet_id));
CREATE TABLE IF NOT EXISTS pet_apparels (
  player_id INTEGER NOT NULL, pet_id INTEGER NOT NULL, item_type INTEGER NOT NULL, item_id INTEGER NOT NULL,
  added INTEGER NOT NULL, PRIMARY KEY (player_id, pet_id, item_id));
CREATE TABLE IF NOT EXISTS items (
  player_id INTEGER NOT NULL, item_id INTEGER NOT NULL, count INTEGER NOT NULL,
  PRIMARY KEY (player_id, item_id));
CREATE TABLE IF NOT EXISTS pet_slots (
  player_id INTEGER NOT NULL, slot_id INTEGER NOT NULL, PRIMARY KEY (player_id, slot_id));
CREATE TABLE IF NOT EXISTS scene_objects (
  player_id INTEGER NOT NULL, object_id INTEGER NOT NULL, total INTEGER NOT NULL, added INTEGER NOT NULL,
  PRIMARY KEY (player_id, object_id));
CREATE TABLE IF NOT EXISTS area_slots (
  player_id INTEGER NOT NULL, area_id INTEGER NOT NULL, slot_id INTEGER NOT NULL,
  object_id INTEGER NOT NULL, angle REAL NOT NULL, PRIMARY KEY (player_id, area_id, slot_id));
CREATE TABLE IF NOT EXISTS quests (
  player_id INTEGER NOT NULL, quest_type INTEGER NOT NULL, quest_id INTEGER NOT NULL, progress INTEGER NOT NULL,
  PRIMARY KEY (player_id, quest_type, quest_id));
CREATE TABLE IF NOT EXISTS award_records (
  player_id INTEGER NOT NULL, kind INTEGER NOT NULL, lamp INTEGER NOT NULL, value INTEGER NOT NULL,
  PRIMARY KEY (player_id, kind, lamp));
CREATE TABLE IF NOT EXISTS interactions (
  player_id INTEGER NOT NULL, type INTEGER NOT NULL, count INTEGER NOT NULL, PRIMARY KEY (player_id, type));
CREATE TABLE IF NOT EXISTS gift_pack_purchases (
  player_id INTEGER NOT NULL, gift_id INTEGER NOT NULL, count INTEGER NOT NULL, PRIMARY KEY (player_id, gift_id));
CREATE TABLE IF NOT EXISTS store_purchases (
  player_id INTEGER NOT NULL, goods_id INTEGER NOT NULL, count INTEGER NOT NULL, PRIMARY KEY (player_id, goods_id));
CREATE TABLE IF NOT EXISTS store_daily_purchases (
  player_id INTEGER NOT NULL, goods_id INTEGER NOT NULL, day INTEGER NOT NULL, count INTEGER NOT NULL,
  PRIMARY KEY (player_id, goods_id, day));
CREATE TABLE IF NOT EXISTS used_receipts (receipt TEXT PRIMARY KEY, player_id INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS receipt_goods (receipt TEXT PRIMARY KEY, kind INTEGER NOT NULL, goods_id INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS login_awards (
  player_id INTEGER NOT NULL, day_id INTEGER NOT NULL, PRIMARY KEY (player_id, day_id));
CREATE TABLE IF NOT EXISTS milestones (
  player_id INTEGER NOT NULL, award_index INTEGER NOT NULL, PRIMARY KEY (player_id, award_index));
DROP TABLE IF EXISTS replies;
CREATE TABLE IF NOT EXISTS request_replies (
  player_id INTEGER NOT NULL, request_id TEXT NOT NULL, path TEXT NOT NULL, body_digest TEXT NOT NULL,
  answered_at INTEGER NOT NULL, body TEXT NOT NULL, PRIMARY KEY (player_id, request_id)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS request_replies_age ON request_replies(answered_at);
)sql";

}  // namespace

void CreatePlayerTables(SqliteDatabase& db) { db.Execute(kSchema); }

void CreateSessionTables(SqliteDatabase& db) {
  db.Execute(
      "CREATE TABLE IF NOT EXISTS sessions (seq INTEGER PRIMARY KEY AUTOINCREMENT, token_hash TEXT NOT NULL "
      "UNIQUE, "
      "player_id INTEGER NOT NULL);"
      "CREATE INDEX IF NOT EXISTS sessions_player ON sessions(player_id);");
}

void CreateTables(SqliteDatabase& db) {
  CreatePlayerTables(db);
  CreateSessionTables(db);
}

}  // namespace LocalServer
