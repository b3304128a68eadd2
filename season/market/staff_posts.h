#pragma once
// The staff a computer club keeps beside its senior coach and list manager:
// one coach in each specialist post and its scouts, as a new game gives it.
class TTeam;

// How many coaches the club keeps in a post (3 to 8); 0 for any other post.
int StaffPostsWanted(const TTeam &club, int post);

// Every computer club of a league hires the best free coach who wants each
// of its empty specialist or scouting posts; a post nobody wants stays empty
// until the next call.
void FillStaffPosts();
