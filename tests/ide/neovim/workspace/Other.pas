unit Other;

interface

function Twice(X:integer):integer;

implementation

function Twice(X:integer):integer;
begin
Result:=X*2;
end;

end.
