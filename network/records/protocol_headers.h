#pragma once
// Names shared by the client's HTTP transport and the local server for what travels beside the JSON body.
// The bodies themselves stay exactly the records; these carry the request id and the session token.

namespace GameNetwork::ProtocolHeaders {

// Header carrying a per-request id; a resend with the same id gets the first answer again.
inline constexpr const char* kRequestId = "X-Request-Id";
// Header carrying the session token: "Authorization: Bearer <token>".
inline constexpr const char* kAuthorization = "Authorization";
inline constexpr const char* kBearerPrefix = "Bearer ";
// Extra answer member of "GetPlayerID" and "CreateAccount" holding the session token (kept in the server's
// database, as a hash).
inline constexpr const char* kSessionTokenMember = "SessionToken";

}  // namespace GameNetwork::ProtocolHeaders
